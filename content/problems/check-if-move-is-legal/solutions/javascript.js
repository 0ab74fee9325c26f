/**
 * @param {string[][]} board
 * @param {number} rMove
 * @param {number} cMove
 * @param {string} color
 * @return {boolean}
 */
function checkMove(board, rMove, cMove, color) {
  const directions = [[0, 1], [0, -1], [1, 0], [-1, 0], [1, 1], [1, -1], [-1, 1], [-1, -1]];
  const inside = (r, c) => r >= 0 && r < 8 && c >= 0 && c < 8;
  return directions.some(([dr, dc]) => {
    let r = rMove + dr;
    let c = cMove + dc;
    let length = 1; // squares of the line so far, the new piece included
    while (inside(r, c)) {
      const square = board[r][c];
      if (square === ".") return false;
      length++;
      // The first piece of our colour ends the line: good only with an opponent piece in between.
      if (square === color) return length >= 3;
      r += dr;
      c += dc;
    }
    return false;
  });
}
