/**
 * @param {number[]} hand
 * @param {number} groupSize
 * @return {boolean}
 */
function isNStraightHand(hand, groupSize) {
  if (hand.length % groupSize !== 0) return false;
  const sorted = [...hand].sort((a, b) => a - b);
  const left = new Map();
  for (const card of sorted) left.set(card, (left.get(card) ?? 0) + 1);
  for (const card of sorted) {
    if (left.get(card) === 0) continue;
    // `card` is the smallest card not yet placed, so a group has to start with it.
    for (let value = card; value < card + groupSize; value++) {
      const have = left.get(value) ?? 0;
      if (have === 0) return false;
      left.set(value, have - 1);
    }
  }
  return true;
}
