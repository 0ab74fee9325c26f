class Solution {
  int interchangeableRectangles(List<List<int>> rectangles) {
    final shapes = <int, int>{}; // reduced width / height -> frames seen with that shape
    var pairs = 0; // Dart's int has 64 bits, enough for about 5 * 10^9 pairs
    for (final r in rectangles) {
      final g = r[0].gcd(r[1]);
      final key = (r[0] ~/ g) * 100001 + r[1] ~/ g; // one number per reduced fraction, as h / g <= 10^5
      final earlier = shapes[key] ?? 0;
      pairs += earlier; // pair with every earlier frame of this shape
      shapes[key] = earlier + 1;
    }
    return pairs;
  }
}
