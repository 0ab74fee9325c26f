/**
 * @param {number[][]} rectangles
 * @return {number}
 */
function interchangeableRectangles(rectangles) {
  const gcd = (a, b) => (b === 0 ? a : gcd(b, a % b));
  const groups = new Map();
  for (const [w, h] of rectangles) {
    const g = gcd(w, h);
    const key = `${w / g}/${h / g}`;
    groups.set(key, (groups.get(key) ?? 0) + 1);
  }
  let pairs = 0;
  for (const size of groups.values()) pairs += (size * (size - 1)) / 2;
  return pairs;
}
