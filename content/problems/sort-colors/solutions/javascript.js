/**
 * @param {number[]} nums
 * @return {void}
 */
function sortColors(nums) {
  // Counting sort: count each colour, then rewrite the array in order.
  const counts = [0, 0, 0];
  for (const colour of nums) counts[colour]++;
  let i = 0;
  for (let colour = 0; colour < 3; colour++) {
    for (let c = 0; c < counts[colour]; c++) nums[i++] = colour;
  }
}
