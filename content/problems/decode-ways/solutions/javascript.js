/**
 * @param {string} s
 * @return {number}
 */
function numDecodings(s) {
  // Readings of the suffixes starting one and two positions further on; the empty suffix has one.
  let oneOn = 1;
  let twoOn = 0;
  for (let i = s.length - 1; i >= 0; i--) {
    let here = 0;
    if (s[i] !== "0") {
      // No piece may start with 0; a two-digit piece must not exceed 26.
      here = oneOn;
      if (i + 1 < s.length && Number(s.slice(i, i + 2)) <= 26) here += twoOn;
    }
    twoOn = oneOn;
    oneOn = here;
  }
  return oneOn;
}
