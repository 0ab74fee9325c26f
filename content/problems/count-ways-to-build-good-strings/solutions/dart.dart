class Solution {
  int countGoodStrings(int low, int high, int zero, int one) {
    const mod = 1000000007;
    final ways = List<int>.filled(high + 1, 0); // ways[L]: strings of exactly length L
    ways[0] = 1;
    var answer = 0;
    for (var length = 1; length <= high; length++) {
      // the last block is zeros or ones, and the two never give the same string
      if (length >= zero) ways[length] += ways[length - zero];
      if (length >= one) ways[length] += ways[length - one];
      ways[length] %= mod;
      if (length >= low) answer = (answer + ways[length]) % mod;
    }
    return answer;
  }
}
