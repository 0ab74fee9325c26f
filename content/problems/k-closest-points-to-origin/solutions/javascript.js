/**
 * @param {number[][]} points
 * @param {number} k
 * @return {number[][]}
 */
function kClosest(points, k) {
  const dist = ([x, y]) => x * x + y * y;
  const pts = points.slice();
  // Quickselect: partition until the k nearest points occupy pts[0..k-1], in any order.
  let lo = 0;
  let hi = pts.length - 1;
  while (lo < hi) {
    const pivot = dist(pts[(lo + hi) >> 1]);
    let i = lo;
    let j = hi;
    while (i <= j) {
      while (dist(pts[i]) < pivot) i++;
      while (dist(pts[j]) > pivot) j--;
      if (i <= j) {
        [pts[i], pts[j]] = [pts[j], pts[i]];
        i++;
        j--;
      }
    }
    if (k - 1 <= j) hi = j;
    else if (k - 1 >= i) lo = i;
    else break;
  }
  return pts.slice(0, k);
}
