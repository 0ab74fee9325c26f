/**
 * @param {number} n
 * @param {number} k
 * @return {number[][]}
 */
function combine(n, k) {
  // Iterative: keep the chosen numbers in increasing order and step them like an odometer.
  const result = [];
  const combo = Array.from({ length: k }, (_, i) => i + 1);
  for (;;) {
    result.push([...combo]);
    // Find the rightmost position that can still grow without running out of larger numbers.
    let i = k - 1;
    while (i >= 0 && combo[i] === n - k + 1 + i) i--;
    if (i < 0) return result;
    combo[i]++;
    for (let j = i + 1; j < k; j++) combo[j] = combo[j - 1] + 1;
  }
}
