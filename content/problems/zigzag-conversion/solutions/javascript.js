/**
 * @param {string} s
 * @param {number} numRows
 * @return {string}
 */
function convert(s, numRows) {
  if (numRows === 1 || numRows >= s.length) return s;
  // The pattern repeats every `cycle` characters; read each row straight from the indices that land in it.
  const cycle = 2 * (numRows - 1);
  let result = "";
  for (let row = 0; row < numRows; row++) {
    for (let start = 0; start + row < s.length; start += cycle) {
      result += s[start + row];
      // Rows between the first and the last also get one character on the way back up.
      const back = start + cycle - row;
      if (row > 0 && row < numRows - 1 && back < s.length) result += s[back];
    }
  }
  return result;
}
