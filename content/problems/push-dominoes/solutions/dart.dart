class Solution {
  String pushDominoes(String dominoes) {
    // A virtual L before the line and R after it push nothing into it.
    final line = 'L${dominoes}R';
    final result = StringBuffer();
    var left = 0;
    for (var right = 1; right < line.length; right++) {
      final b = line[right];
      if (b == '.') continue;
      final a = line[left];
      final gap = right - left - 1;
      if (left > 0) result.write(a);
      if (a == b) {
        result.write(a * gap); // both ends fall the same way
      } else if (a == 'L') {
        result.write('.' * gap); // L ... R: both ends fall away
      } else {
        // R ... L: the halves fall towards the middle; an odd middle domino stays up.
        result.write('R' * (gap ~/ 2) + '.' * (gap % 2) + 'L' * (gap ~/ 2));
      }
      left = right;
    }
    return result.toString();
  }
}
