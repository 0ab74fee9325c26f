class DetectSquares {
  constructor() {
    this.copies = new Map(); // "x,y" -> number of copies stored
    this.points = []; // distinct points in the order they were first added
  }

  /** @param {number[]} point @return {void} */
  add(point) {
    const key = `${point[0]},${point[1]}`;
    if (!this.copies.has(key)) this.points.push(point);
    this.copies.set(key, (this.copies.get(key) ?? 0) + 1);
  }

  /** @param {number[]} point @return {number} */
  count(point) {
    const [x, y] = point;
    const copiesAt = (px, py) => this.copies.get(`${px},${py}`) ?? 0;
    let total = 0;
    // Every stored point diagonal to the query fixes the square; the two other corners must be stored too.
    for (const [px, py] of this.points) {
      if (px === x || Math.abs(px - x) !== Math.abs(py - y)) continue;
      total += copiesAt(px, py) * copiesAt(px, y) * copiesAt(x, py);
    }
    return total;
  }
}
