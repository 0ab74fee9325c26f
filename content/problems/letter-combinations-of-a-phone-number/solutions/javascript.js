const LETTERS = ["", "", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"];

/**
 * @param {string} digits
 * @return {string[]}
 */
function letterCombinations(digits) {
  if (digits.length === 0) return [];
  // Grow all prefixes one digit at a time.
  let strings = [""];
  for (const d of digits) {
    strings = strings.flatMap((prefix) => [...LETTERS[Number(d)]].map((letter) => prefix + letter));
  }
  return strings;
}
