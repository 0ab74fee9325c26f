/**
 * @param {number[]} ratings
 * @return {number}
 */
function candy(ratings) {
  // One pass over rising and falling runs. `up` is the length of the current rise,
  // `down` of the current fall, and `peak` the rise that ended where the fall began.
  let total = 1;
  let up = 0;
  let down = 0;
  let peak = 0;
  for (let i = 1; i < ratings.length; i++) {
    if (ratings[i] > ratings[i - 1]) {
      up++;
      peak = up;
      down = 0;
      total += up + 1;
    } else if (ratings[i] === ratings[i - 1]) {
      up = down = peak = 0;
      total += 1;
    } else {
      up = 0;
      down++;
      // Each child of the fall gets one more; the peak grows too once the fall outgrows the rise.
      total += down + (peak >= down ? 0 : 1);
    }
  }
  return total;
}
