/**
 * @param {number[]} piles
 * @param {number} h
 * @return {number}
 */
function minEatingSpeed(piles, h) {
  let slow = 1;
  let fast = Math.max(...piles);
  let best = fast;
  while (slow <= fast) {
    const rate = Math.floor((slow + fast) / 2);
    let hours = 0;
    for (const p of piles) hours += Math.ceil(p / rate);
    if (hours <= h) {
      best = rate;
      fast = rate - 1;
    } else {
      slow = rate + 1;
    }
  }
  return best;
}
