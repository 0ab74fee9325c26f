/**
 * @param {number[]} height
 * @return {number}
 */
function trap(height) {
  const n = height.length;
  // tallestRight[i]: the tallest pillar from i to the end.
  const tallestRight = new Array(n).fill(0);
  for (let i = n - 1; i >= 0; i--) {
    tallestRight[i] = Math.max(height[i], i + 1 < n ? tallestRight[i + 1] : 0);
  }
  let tallestLeft = 0;
  let total = 0;
  for (let i = 0; i < n; i++) {
    tallestLeft = Math.max(tallestLeft, height[i]);
    total += Math.min(tallestLeft, tallestRight[i]) - height[i];
  }
  return total;
}
