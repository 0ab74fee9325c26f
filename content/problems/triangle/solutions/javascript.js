/**
 * @param {number[][]} triangle
 * @return {number}
 */
function minimumTotal(triangle) {
  // Top-down: best[j] is the cheapest path from the top to index j of the current row.
  let best = [triangle[0][0]];
  for (let i = 1; i < triangle.length; i++) {
    const row = triangle[i];
    const next = new Array(row.length);
    for (let j = 0; j < row.length; j++) {
      const fromLeft = j > 0 ? best[j - 1] : Infinity;
      const fromRight = j < best.length ? best[j] : Infinity;
      next[j] = row[j] + Math.min(fromLeft, fromRight);
    }
    best = next;
  }
  return Math.min(...best);
}
