/**
 * @param {string} s
 * @return {number}
 */
function minFlipsMonoIncr(s) {
  let onesSeen = 0;
  // flips: the fewest flips that make the prefix read so far monotone increasing.
  let flips = 0;
  for (const ch of s) {
    if (ch === "1") {
      onesSeen++; // a 1 may always stay at the end of a monotone prefix
    } else {
      // Flip this 0 to 1, or keep it as 0 and flip every 1 before it.
      flips = Math.min(flips + 1, onesSeen);
    }
  }
  return flips;
}
