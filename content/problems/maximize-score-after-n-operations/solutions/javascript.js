/**
 * @param {number[]} nums
 * @return {number}
 */
function maxScore(nums) {
  const m = nums.length;
  const gcd = (a, b) => (b === 0 ? a : gcd(b, a % b));
  const full = (1 << m) - 1;
  const bitCount = (x) => {
    let count = 0;
    for (; x; x &= x - 1) count++;
    return count;
  };
  // best[mask]: the top score once the elements in mask are removed; masks only gain bits, so visiting
  // them in increasing order settles each one before it is extended.
  const best = new Array(full + 1).fill(-1);
  best[0] = 0;
  for (let mask = 0; mask < full; mask++) {
    if (best[mask] < 0) continue;
    const round = bitCount(mask) / 2 + 1;
    for (let i = 0; i < m; i++) {
      if (mask & (1 << i)) continue;
      for (let j = i + 1; j < m; j++) {
        if (mask & (1 << j)) continue;
        const next = mask | (1 << i) | (1 << j);
        best[next] = Math.max(best[next], best[mask] + round * gcd(nums[i], nums[j]));
      }
    }
  }
  return best[full];
}
