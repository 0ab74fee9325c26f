/**
 * @param {string} s
 * @param {number} k
 * @return {string}
 */
function removeDuplicates(s, k) {
  const chars = [];
  const streak = []; // streak[i]: how many equal characters end at chars[i]
  for (const ch of s) {
    const top = chars.length - 1;
    const length = top >= 0 && chars[top] === ch ? streak[top] + 1 : 1;
    chars.push(ch);
    streak.push(length);
    if (length === k) {
      chars.length -= k;
      streak.length -= k;
    }
  }
  return chars.join("");
}
