class Solution {
  List<String> fullJustify(List<String> words, int maxWidth) {
    final lines = <String>[];
    var i = 0;
    while (i < words.length) {
      // Pack: take words while they fit with one space between each two.
      var j = i + 1;
      var width = words[i].length;
      while (j < words.length && width + 1 + words[j].length <= maxWidth) {
        width += 1 + words[j].length;
        j++;
      }
      final line = words.sublist(i, j);
      if (j == words.length || line.length == 1) {
        // Last line or a lone word: single spaces, padded on the right.
        lines.add(line.join(' ').padRight(maxWidth));
      } else {
        final gaps = line.length - 1;
        final spaces = maxWidth - (width - gaps); // width counted one space per gap
        final even = spaces ~/ gaps;
        final extra = spaces % gaps;
        final text = StringBuffer(line[0]);
        for (var k = 1; k < line.length; k++) {
          // The first `extra` gaps take one more space than the rest.
          text.write(' ' * (even + (k - 1 < extra ? 1 : 0)));
          text.write(line[k]);
        }
        lines.add(text.toString());
      }
      i = j;
    }
    return lines;
  }
}
