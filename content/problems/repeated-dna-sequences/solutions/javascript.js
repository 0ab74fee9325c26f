/**
 * @param {string} s
 * @return {string[]}
 */
function findRepeatedDnaSequences(s) {
  // Encode each window as a 20-bit number (2 bits per letter) and roll it along the strand.
  const bits = { A: 0, C: 1, G: 2, T: 3 };
  const mask = (1 << 20) - 1;
  const count = new Map();
  const result = [];
  let code = 0;
  for (let i = 0; i < s.length; i++) {
    code = ((code << 2) | bits[s[i]]) & mask;
    if (i < 9) continue;
    const c = (count.get(code) ?? 0) + 1;
    count.set(code, c);
    if (c === 2) result.push(s.slice(i - 9, i + 1));
  }
  return result;
}
