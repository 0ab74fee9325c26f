/**
 * @param {string[][]} board
 * @param {string} word
 * @return {boolean}
 */
function exist(board, word) {
  const rows = board.length;
  const cols = board[0].length;
  // A letter the word needs more often than the board has it makes the search pointless.
  const onBoard = new Map();
  for (const row of board) for (const ch of row) onBoard.set(ch, (onBoard.get(ch) ?? 0) + 1);
  const needed = new Map();
  for (const ch of word) needed.set(ch, (needed.get(ch) ?? 0) + 1);
  for (const [ch, n] of needed) if ((onBoard.get(ch) ?? 0) < n) return false;

  const used = Array.from({ length: rows }, () => new Array(cols).fill(false));
  const steps = [[1, 0], [-1, 0], [0, 1], [0, -1]];
  const search = (r, c, i) => {
    if (board[r][c] !== word[i] || used[r][c]) return false;
    if (i === word.length - 1) return true;
    used[r][c] = true;
    for (const [dr, dc] of steps) {
      const nr = r + dr;
      const nc = c + dc;
      if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && search(nr, nc, i + 1)) {
        used[r][c] = false;
        return true;
      }
    }
    used[r][c] = false;
    return false;
  };
  for (let r = 0; r < rows; r++) for (let c = 0; c < cols; c++) if (search(r, c, 0)) return true;
  return false;
}
