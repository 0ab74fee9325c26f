/**
 * @param {number[][]} heights
 * @return {number}
 */
function minimumEffortPath(heights) {
  const rows = heights.length;
  const cols = heights[0].length;
  // Can the corner be reached using only steps of at most `limit`? Checked by breadth-first search.
  const reachable = (limit) => {
    const seen = heights.map((row) => row.map(() => false));
    seen[0][0] = true;
    const queue = [[0, 0]];
    for (let head = 0; head < queue.length; head++) {
      const [r, c] = queue[head];
      if (r === rows - 1 && c === cols - 1) return true;
      for (const [nr, nc] of [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]]) {
        if (nr < 0 || nr >= rows || nc < 0 || nc >= cols || seen[nr][nc]) continue;
        if (Math.abs(heights[nr][nc] - heights[r][c]) > limit) continue;
        seen[nr][nc] = true;
        queue.push([nr, nc]);
      }
    }
    return false;
  };
  // Binary search on the answer: a larger limit never makes the corner unreachable.
  let low = 0;
  let high = 1e6;
  while (low < high) {
    const mid = Math.floor((low + high) / 2);
    if (reachable(mid)) high = mid;
    else low = mid + 1;
  }
  return low;
}
