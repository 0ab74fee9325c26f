/**
 * @param {number[]} heights
 * @return {number}
 */
function largestRectangleArea(heights) {
  const n = heights.length;
  // For each bar, the nearest lower bar on each side bounds the rectangle of that bar's height.
  const lowerLeft = new Array(n);
  const lowerRight = new Array(n);
  for (let i = 0; i < n; i++) {
    let j = i - 1;
    while (j >= 0 && heights[j] >= heights[i]) j = lowerLeft[j];
    lowerLeft[i] = j;
  }
  for (let i = n - 1; i >= 0; i--) {
    let j = i + 1;
    while (j < n && heights[j] >= heights[i]) j = lowerRight[j];
    lowerRight[i] = j;
  }
  let largest = 0;
  for (let i = 0; i < n; i++) {
    largest = Math.max(largest, heights[i] * (lowerRight[i] - lowerLeft[i] - 1));
  }
  return largest;
}
