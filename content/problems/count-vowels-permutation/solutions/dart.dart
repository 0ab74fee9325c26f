class Solution {
  static const int _mod = 1000000007;

  // each product is below 10^18, which fits Dart's 64-bit int; reduce after every term
  List<List<int>> _multiply(List<List<int>> x, List<List<int>> y) {
    return List.generate(5, (r) => List.generate(5, (c) {
          var sum = 0;
          for (var k = 0; k < 5; k++) {
            sum = (sum + x[r][k] * y[k][c]) % _mod;
          }
          return sum;
        }));
  }

  int countVowelPermutation(int n) {
    // t[w][v] = 1 when vowel w may follow vowel v (order a, e, i, o, u)
    var t = [
      [0, 1, 1, 0, 1],
      [1, 0, 1, 0, 0],
      [0, 1, 0, 1, 0],
      [0, 0, 1, 0, 0],
      [0, 0, 1, 1, 0],
    ];
    var power = List.generate(5, (r) => List.generate(5, (c) => r == c ? 1 : 0));
    for (var exponent = n - 1; exponent > 0; exponent >>= 1) {
      if (exponent & 1 == 1) power = _multiply(power, t);
      t = _multiply(t, t);
    }
    return power.expand((row) => row).fold(0, (total, x) => (total + x) % _mod);
  }
}
