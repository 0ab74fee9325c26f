/**
 * @param {number[]} nums
 * @return {number}
 */
function minimumDeviation(nums) {
  // List every value each element can take, then find the narrowest range of values
  // that contains at least one choice for every element (a sliding window over the sorted choices).
  const choices = [];
  nums.forEach((num, i) => {
    let v = num % 2 === 1 ? num * 2 : num;
    choices.push([v, i]);
    while (v % 2 === 0) {
      v /= 2;
      choices.push([v, i]);
    }
  });
  choices.sort((a, b) => a[0] - b[0]);
  const inWindow = new Array(nums.length).fill(0);
  let covered = 0;
  let best = Infinity;
  let left = 0;
  for (const [value, owner] of choices) {
    if (inWindow[owner]++ === 0) covered++;
    while (covered === nums.length) {
      best = Math.min(best, value - choices[left][0]);
      const leaving = choices[left++][1];
      if (--inWindow[leaving] === 0) covered--;
    }
  }
  return best;
}
