class Solution {
  List<int> countBits(int n) {
    final bits = List<int>.filled(n + 1, 0);
    for (var i = 1; i <= n; i++) {
      bits[i] = bits[i >> 1] + (i & 1); // the bits of i ~/ 2, plus i's own lowest bit
    }
    return bits;
  }
}
