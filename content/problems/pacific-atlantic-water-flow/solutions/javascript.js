/**
 * @param {number[][]} heights
 * @return {number[][]}
 */
function pacificAtlantic(heights) {
  const rows = heights.length;
  const cols = heights[0].length;
  const pacific = heights.map((row) => row.map(() => false));
  const atlantic = heights.map((row) => row.map(() => false));

  // Mark every square whose water can reach the ocean, climbing from the shore to squares at least as high.
  const climb = (ocean, startR, startC) => {
    if (ocean[startR][startC]) return;
    ocean[startR][startC] = true;
    const stack = [[startR, startC]];
    while (stack.length > 0) {
      const [r, c] = stack.pop();
      for (const [nr, nc] of [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]]) {
        if (nr < 0 || nr >= rows || nc < 0 || nc >= cols || ocean[nr][nc]) continue;
        if (heights[nr][nc] < heights[r][c]) continue;
        ocean[nr][nc] = true;
        stack.push([nr, nc]);
      }
    }
  };

  for (let c = 0; c < cols; c++) {
    climb(pacific, 0, c);
    climb(atlantic, rows - 1, c);
  }
  for (let r = 0; r < rows; r++) {
    climb(pacific, r, 0);
    climb(atlantic, r, cols - 1);
  }

  const both = [];
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      if (pacific[r][c] && atlantic[r][c]) both.push([r, c]);
    }
  }
  return both;
}
