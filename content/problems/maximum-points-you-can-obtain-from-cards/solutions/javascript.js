/**
 * @param {number[]} cardPoints
 * @param {number} k
 * @return {number}
 */
function maxScore(cardPoints, k) {
  // The cards left behind form one contiguous window of n - k cards; find the window with the smallest sum.
  const n = cardPoints.length;
  const keep = n - k;
  const total = cardPoints.reduce((sum, x) => sum + x, 0);
  let windowSum = 0;
  for (let i = 0; i < keep; i++) windowSum += cardPoints[i];
  let smallest = windowSum;
  for (let i = keep; i < n; i++) {
    windowSum += cardPoints[i] - cardPoints[i - keep];
    smallest = Math.min(smallest, windowSum);
  }
  return total - smallest;
}
