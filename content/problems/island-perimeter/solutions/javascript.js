/**
 * @param {number[][]} grid
 * @return {number}
 */
function islandPerimeter(grid) {
  const isLand = (r, c) => r >= 0 && r < grid.length && c >= 0 && c < grid[0].length && grid[r][c] === 1;
  let coast = 0;
  for (let r = 0; r < grid.length; r++) {
    for (let c = 0; c < grid[0].length; c++) {
      if (!isLand(r, c)) continue;
      // Count each side of this square that faces water or the edge of the map.
      for (const [dr, dc] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        if (!isLand(r + dr, c + dc)) coast++;
      }
    }
  }
  return coast;
}
