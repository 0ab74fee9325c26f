/**
 * @param {number[][]} grid1
 * @param {number[][]} grid2
 * @return {number}
 */
function countSubIslands(grid1, grid2) {
  const rows = grid2.length;
  const cols = grid2[0].length;
  const visited = grid2.map((row) => row.map(() => false));
  let count = 0;
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      if (grid2[r][c] !== 1 || visited[r][c]) continue;
      visited[r][c] = true;
      const queue = [[r, c]];
      let allLand = true;
      for (let head = 0; head < queue.length; head++) {
        const [y, x] = queue[head];
        if (grid1[y][x] !== 1) allLand = false;
        for (const [dy, dx] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
          const ny = y + dy;
          const nx = x + dx;
          if (ny < 0 || ny >= rows || nx < 0 || nx >= cols) continue;
          if (grid2[ny][nx] === 1 && !visited[ny][nx]) {
            visited[ny][nx] = true;
            queue.push([ny, nx]);
          }
        }
      }
      if (allLand) count++;
    }
  }
  return count;
}
