/**
 * @param {number[]} obstacles
 * @return {number[]}
 */
function longestObstacleCourseAtEachPosition(obstacles) {
  // lowestEnd[len - 1]: the lowest height that ends a course of length len seen so far (sorted).
  const lowestEnd = [];
  return obstacles.map((height) => {
    // The first length whose lowest end is higher than this obstacle: it can end a course of that length.
    let lo = 0;
    let hi = lowestEnd.length;
    while (lo < hi) {
      const mid = (lo + hi) >>> 1;
      if (lowestEnd[mid] <= height) lo = mid + 1;
      else hi = mid;
    }
    lowestEnd[lo] = height;
    return lo + 1;
  });
}
