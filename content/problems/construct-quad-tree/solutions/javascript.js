/**
 * @param {number[][]} grid
 * @return {_Node}
 */
function construct(grid) {
  // Check the square directly; split it only if it is mixed.
  const build = (top, left, size) => {
    const first = grid[top][left];
    let uniform = true;
    for (let r = top; r < top + size && uniform; r++) {
      for (let c = left; c < left + size; c++) {
        if (grid[r][c] !== first) {
          uniform = false;
          break;
        }
      }
    }
    if (uniform) return new _Node(first === 1, true, null, null, null, null);
    const half = size / 2;
    return new _Node(
      true,
      false,
      build(top, left, half),
      build(top, left + half, half),
      build(top + half, left, half),
      build(top + half, left + half, half),
    );
  };
  return build(0, 0, grid.length);
}
