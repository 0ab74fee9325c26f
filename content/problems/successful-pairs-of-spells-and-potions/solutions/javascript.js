/**
 * @param {number[]} spells
 * @param {number[]} potions
 * @param {number} success
 * @return {number[]}
 */
function successfulPairs(spells, potions, success) {
  const sorted = [...potions].sort((a, b) => a - b);
  return spells.map((spell) => {
    // First index whose potion makes the pair successful.
    let lo = 0;
    let hi = sorted.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (spell * sorted[mid] >= success) hi = mid;
      else lo = mid + 1;
    }
    return sorted.length - lo;
  });
}
