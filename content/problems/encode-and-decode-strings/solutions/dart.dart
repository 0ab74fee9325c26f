class Solution {
  // Each string is written as its length, a '#', then its characters: "5#hello".
  String encode(List<String> strs) {
    final out = StringBuffer();
    for (final s in strs) {
      out
        ..write(s.length)
        ..write('#')
        ..write(s);
    }
    return out.toString();
  }

  List<String> decode(String s) {
    final result = <String>[];
    var i = 0;
    while (i < s.length) {
      final j = s.indexOf('#', i); // the first '#' after i ends the length, whatever the string holds
      final length = int.parse(s.substring(i, j));
      result.add(s.substring(j + 1, j + 1 + length));
      i = j + 1 + length;
    }
    return result;
  }
}
