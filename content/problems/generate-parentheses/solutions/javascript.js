/**
 * @param {number} n
 * @return {string[]}
 */
function generateParenthesis(n) {
  // Every well-formed string is "(" + A + ")" + B, with A using k pairs and B the other n - 1 - k.
  const byPairs = [[""]];
  for (let pairs = 1; pairs <= n; pairs++) {
    const strings = [];
    for (let inner = 0; inner < pairs; inner++) {
      for (const a of byPairs[inner]) {
        for (const b of byPairs[pairs - 1 - inner]) strings.push(`(${a})${b}`);
      }
    }
    byPairs.push(strings);
  }
  return byPairs[n];
}
