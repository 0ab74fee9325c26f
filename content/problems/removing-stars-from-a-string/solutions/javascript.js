/**
 * @param {string} s
 * @return {string}
 */
function removeStars(s) {
  // Walk from the right, counting stars that still need a letter to delete.
  let pending = 0;
  const survivors = [];
  for (let i = s.length - 1; i >= 0; i--) {
    if (s[i] === "*") pending++;
    else if (pending > 0) pending--;
    else survivors.push(s[i]);
  }
  return survivors.reverse().join("");
}
