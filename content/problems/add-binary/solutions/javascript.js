/**
 * @param {string} a
 * @param {string} b
 * @return {string}
 */
function addBinary(a, b) {
  // Pad the shorter string with zeros so both columns line up, then add from the right.
  const width = Math.max(a.length, b.length);
  const x = a.padStart(width, "0");
  const y = b.padStart(width, "0");
  const out = new Array(width);
  let carry = 0;
  for (let k = width - 1; k >= 0; k--) {
    const sum = (x[k] === "1" ? 1 : 0) + (y[k] === "1" ? 1 : 0) + carry;
    out[k] = sum & 1;
    carry = sum >> 1;
  }
  return (carry ? "1" : "") + out.join("");
}
