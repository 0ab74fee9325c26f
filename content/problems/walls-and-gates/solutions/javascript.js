/**
 * @param {number[][]} rooms
 * @return {void}
 */
function wallsAndGates(rooms) {
  const EMPTY = 2147483647;
  const rows = rooms.length;
  const cols = rooms[0].length;
  let frontier = [];
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      if (rooms[r][c] === 0) frontier.push([r, c]);
    }
  }
  // Grow the reached area one step per round, from all gates together.
  for (let steps = 1; frontier.length > 0; steps++) {
    const next = [];
    for (const [r, c] of frontier) {
      for (const [nr, nc] of [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]]) {
        if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && rooms[nr][nc] === EMPTY) {
          rooms[nr][nc] = steps;
          next.push([nr, nc]);
        }
      }
    }
    frontier = next;
  }
}
