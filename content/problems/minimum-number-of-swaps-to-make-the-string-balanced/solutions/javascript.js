/**
 * @param {string} s
 * @return {number}
 */
function minSwaps(s) {
  // Cancel matched pairs as we go; what is left is k unmatched ']' followed by k unmatched '['.
  let open = 0;
  let unmatchedClose = 0;
  for (const ch of s) {
    if (ch === "[") open++;
    else if (open > 0) open--;
    else unmatchedClose++;
  }
  return Math.ceil(unmatchedClose / 2);
}
