/**
 * @param {number[]} stones
 * @return {number}
 */
function lastStoneWeight(stones) {
  // Weights are at most 1000, so count blocks per weight and walk down from the heaviest.
  const count = new Array(1001).fill(0);
  for (const w of stones) count[w]++;
  let weight = 1000;
  let carried = 0; // a heavier block waiting for a partner
  while (weight > 0) {
    if (count[weight] === 0) {
      weight--;
    } else if (carried === 0) {
      // Equal pairs destroy each other; at most one block of this weight survives.
      if (count[weight] % 2 === 1) carried = weight;
      count[weight] = 0;
      weight--;
    } else {
      // Crush the waiting block against one of this weight; the rest is a lighter block.
      count[weight]--;
      const rest = carried - weight;
      carried = 0;
      count[rest]++;
      if (rest > weight) weight = rest;
    }
  }
  return carried;
}
