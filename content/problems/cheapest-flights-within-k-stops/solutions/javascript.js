/**
 * @param {number} n
 * @param {number[][]} flights
 * @param {number} src
 * @param {number} dst
 * @param {number} k
 * @return {number}
 */
function findCheapestPrice(n, flights, src, dst, k) {
  const out = Array.from({ length: n }, () => []);
  for (const [from, to, price] of flights) out[from].push([to, price]);
  // Breadth-first by number of flights; a city is revisited only when reached more cheaply. Each round
  // keeps one entry per city, its cheapest, so a round relaxes every flight at most once: O(m) per round.
  const best = new Array(n).fill(Infinity);
  best[src] = 0;
  let level = new Map([[src, 0]]);
  for (let flightsTaken = 0; flightsTaken <= k && level.size > 0; flightsTaken++) {
    const next = new Map();
    for (const [city, spent] of level) {
      for (const [to, price] of out[city]) {
        if (spent + price < best[to]) {
          best[to] = spent + price;
          next.set(to, spent + price);
        }
      }
    }
    level = next;
  }
  return best[dst] === Infinity ? -1 : best[dst];
}
