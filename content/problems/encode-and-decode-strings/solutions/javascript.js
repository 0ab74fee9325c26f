// A fixed-width header instead of a separator: every string is preceded by its length
// written as exactly four digits (lengths are at most 200).

/**
 * @param {string[]} strs
 * @return {string}
 */
function encode(strs) {
  return strs.map((s) => String(s.length).padStart(4, "0") + s).join("");
}

/**
 * @param {string} s
 * @return {string[]}
 */
function decode(s) {
  const result = [];
  let pos = 0;
  while (pos < s.length) {
    const length = Number(s.slice(pos, pos + 4));
    pos += 4;
    result.push(s.slice(pos, pos + length));
    pos += length;
  }
  return result;
}
