/**
 * @param {number} columnNumber
 * @return {string}
 */
function convertToTitle(columnNumber) {
  let title = "";
  let n = columnNumber;
  while (n > 0) {
    const remainder = n % 26;
    // A remainder of 0 means the last letter is Z, which borrows one from the next place.
    const letter = remainder === 0 ? 26 : remainder;
    title = String.fromCharCode(64 + letter) + title;
    n = (n - letter) / 26;
  }
  return title;
}
