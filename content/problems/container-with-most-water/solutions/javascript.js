/**
 * @param {number[]} height
 * @return {number}
 */
function maxArea(height) {
  let i = 0;
  let j = height.length - 1;
  let most = 0;
  while (i < j) {
    const wall = Math.min(height[i], height[j]);
    most = Math.max(most, wall * (j - i));
    // Move past every board no taller than the current wall: none of them can do better.
    while (i < j && height[i] <= wall) i++;
    while (i < j && height[j] <= wall) j--;
  }
  return most;
}
