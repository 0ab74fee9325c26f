/**
 * @param {string} s
 * @param {string[]} dictionary
 * @return {number}
 */
function minExtraChar(s, dictionary) {
  // A trie of the words lets us walk forward from each position and stop as soon as no word continues.
  const root = new Map();
  for (const word of dictionary) {
    let node = root;
    for (const ch of word) {
      if (!node.has(ch)) node.set(ch, new Map());
      node = node.get(ch);
    }
    node.set("end", true);
  }
  // extra[i]: the fewest extra characters among the first i characters of s.
  const extra = new Array(s.length + 1).fill(Infinity);
  extra[0] = 0;
  for (let i = 0; i < s.length; i++) {
    extra[i + 1] = Math.min(extra[i + 1], extra[i] + 1);
    let node = root;
    for (let j = i; j < s.length && node.has(s[j]); j++) {
      node = node.get(s[j]);
      if (node.has("end")) extra[j + 1] = Math.min(extra[j + 1], extra[i]);
    }
  }
  return extra[s.length];
}
