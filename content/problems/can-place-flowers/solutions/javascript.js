/**
 * @param {number[]} flowerbed
 * @param {number} n
 * @return {boolean}
 */
function canPlaceFlowers(flowerbed, n) {
  // Count runs of empty plots; a run of length L between two flowers fits floor((L - 1) / 2).
  // The edges act as if an extra empty plot stood outside the bed.
  let planted = 0;
  let empty = 1;
  for (const plot of flowerbed) {
    if (plot === 0) {
      empty++;
    } else {
      planted += Math.floor((empty - 1) / 2);
      empty = 0;
    }
  }
  planted += Math.floor(empty / 2);
  return planted >= n;
}
