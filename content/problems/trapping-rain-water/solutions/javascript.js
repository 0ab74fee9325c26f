/**
 * @param {number[]} height
 * @return {number}
 */
function trap(height) {
  let i = 0;
  let j = height.length - 1;
  let tallestLeft = 0;
  let tallestRight = 0;
  let total = 0;
  while (i <= j) {
    tallestLeft = Math.max(tallestLeft, height[i]);
    tallestRight = Math.max(tallestRight, height[j]);
    // The side with the lower maximum is settled: a pillar at least that tall stands on the far side.
    if (tallestLeft <= tallestRight) total += tallestLeft - height[i++];
    else total += tallestRight - height[j--];
  }
  return total;
}
