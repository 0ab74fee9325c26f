/**
 * @param {number[][]} points
 * @return {number}
 */
function maxPoints(points) {
  const gcd = (a, b) => (b === 0 ? Math.abs(a) : gcd(b, a % b));
  let best = 1;
  for (let i = 0; i < points.length; i++) {
    // Lines through point i, keyed by the reduced step (dx, dy) with dy >= 0 (and dx > 0 when dy is 0).
    const onLine = new Map();
    for (let j = i + 1; j < points.length; j++) {
      let dx = points[j][0] - points[i][0];
      let dy = points[j][1] - points[i][1];
      if (dy < 0 || (dy === 0 && dx < 0)) {
        dx = -dx;
        dy = -dy;
      }
      const g = gcd(dx, dy);
      const key = `${dx / g},${dy / g}`;
      const count = (onLine.get(key) ?? 1) + 1; // point i itself plus the points seen on this line
      onLine.set(key, count);
      best = Math.max(best, count);
    }
  }
  return best;
}
