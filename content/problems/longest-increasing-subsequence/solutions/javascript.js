/**
 * @param {number[]} nums
 * @return {number}
 */
function lengthOfLIS(nums) {
  // ends[len - 1] holds the smallest value that ends an increasing run of length len; it stays sorted,
  // so each new value finds its place by binary search.
  const ends = [];
  for (const value of nums) {
    let lo = 0;
    let hi = ends.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (ends[mid] < value) lo = mid + 1;
      else hi = mid;
    }
    ends[lo] = value; // extends the longest run when lo === ends.length
  }
  return ends.length;
}
