/**
 * @param {string} s
 * @return {boolean}
 */
function isValid(s) {
  const closerFor = { "(": ")", "[": "]", "{": "}" };
  const expected = []; // the closers we are waiting for, innermost last
  for (const ch of s) {
    if (ch in closerFor) expected.push(closerFor[ch]);
    else if (expected.pop() !== ch) return false;
  }
  return expected.length === 0;
}
