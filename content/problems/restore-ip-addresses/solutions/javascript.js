/**
 * @param {string} s
 * @return {string[]}
 */
function restoreIpAddresses(s) {
  const ok = (piece) => piece.length > 0 && piece.length <= 3 && (piece === "0" || piece[0] !== "0") && Number(piece) <= 255;
  const result = [];
  // Try every length (1 to 3) for the first three numbers; the fourth takes what is left.
  for (let a = 1; a <= 3; a++) {
    for (let b = 1; b <= 3; b++) {
      for (let c = 1; c <= 3; c++) {
        const d = s.length - a - b - c;
        if (d < 1 || d > 3) continue;
        const nums = [s.slice(0, a), s.slice(a, a + b), s.slice(a + b, a + b + c), s.slice(a + b + c)];
        if (nums.every(ok)) result.push(nums.join("."));
      }
    }
  }
  return result;
}
