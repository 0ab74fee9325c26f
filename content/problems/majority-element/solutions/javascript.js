/**
 * @param {number[]} nums
 * @return {number}
 */
function majorityElement(nums) {
  // Pair off two different values at a time and drop both: the majority outnumbers all the
  // others together, so it is the value left unpaired at the end.
  let leader = nums[0];
  let lead = 0;
  for (const x of nums) {
    if (x === leader) lead++;
    else if (lead > 0) lead--;
    else {
      leader = x;
      lead = 1;
    }
  }
  return leader;
}
