/**
 * @param {string[][]} board
 * @param {string[]} words
 * @return {string[]}
 */
function findWords(board, words) {
  const makeNode = () => ({ next: new Map(), word: null });
  const root = makeNode();
  for (const word of words) {
    let node = root;
    for (const ch of word) {
      if (!node.next.has(ch)) node.next.set(ch, makeNode());
      node = node.next.get(ch);
    }
    node.word = word;
  }

  const rows = board.length;
  const cols = board[0].length;
  const used = board.map((row) => row.map(() => false));
  const result = [];
  // Walk the board and the trie together, so a path stops as soon as no word begins with it.
  const search = (r, c, node) => {
    if (r < 0 || c < 0 || r >= rows || c >= cols || used[r][c]) return;
    const child = node.next.get(board[r][c]);
    if (child === undefined) return;
    if (child.word !== null) {
      result.push(child.word);
      child.word = null; // found once is enough
    }
    used[r][c] = true;
    search(r + 1, c, child);
    search(r - 1, c, child);
    search(r, c + 1, child);
    search(r, c - 1, child);
    used[r][c] = false;
  };
  for (let r = 0; r < rows; r++) for (let c = 0; c < cols; c++) search(r, c, root);
  return result;
}
