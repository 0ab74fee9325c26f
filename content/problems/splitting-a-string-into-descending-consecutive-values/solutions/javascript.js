/**
 * @param {string} s
 * @return {boolean}
 */
function splitString(s) {
  // Twenty digits exceed the safe integers, so values are BigInts.
  // Once the first value is chosen, every later piece must have the value one less than the last.
  const countsDown = (pos, expected) => {
    if (pos === s.length) return true;
    if (expected < 0n) return false;
    let value = 0n;
    for (let end = pos; end < s.length; end++) {
      value = value * 10n + BigInt(s.charCodeAt(end) - 48);
      if (value > expected) return false; // more digits only make it larger
      // Several ends can give the expected value when zeros follow ("0", "00"), so try each.
      if (value === expected && countsDown(end + 1, expected - 1n)) return true;
    }
    return false;
  };
  let first = 0n;
  for (let end = 0; end < s.length - 1; end++) {
    first = first * 10n + BigInt(s.charCodeAt(end) - 48);
    if (countsDown(end + 1, first - 1n)) return true;
  }
  return false;
}
