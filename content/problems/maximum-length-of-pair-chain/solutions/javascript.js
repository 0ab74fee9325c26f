/**
 * @param {number[][]} pairs
 * @return {number}
 */
function findLongestChain(pairs) {
  // longest[i]: the longest chain that ends with pair i, with pairs sorted by their left end.
  const sorted = [...pairs].sort((p, q) => p[0] - q[0]);
  const longest = new Array(sorted.length).fill(1);
  for (let i = 0; i < sorted.length; i++) {
    for (let j = 0; j < i; j++) {
      if (sorted[j][1] < sorted[i][0]) longest[i] = Math.max(longest[i], longest[j] + 1);
    }
  }
  return Math.max(...longest);
}
