class Solution {
  int ladderLength(String beginWord, String endWord, List<String> wordList) {
    final unused = wordList.toSet();
    if (!unused.remove(endWord)) return 0;
    unused.remove(beginWord);

    const alphabet = 'abcdefghijklmnopqrstuvwxyz';
    var front = <String>{beginWord};
    var back = <String>{endWord};
    var length = 1;
    while (front.isNotEmpty && back.isNotEmpty) {
      if (front.length > back.length) {
        // Grow the smaller side.
        final t = front;
        front = back;
        back = t;
      }
      length++;
      final following = <String>{};
      for (final word in front) {
        for (var i = 0; i < word.length; i++) {
          for (final letter in alphabet.split('')) {
            if (letter == word[i]) continue;
            final candidate = word.substring(0, i) + letter + word.substring(i + 1);
            if (back.contains(candidate)) return length; // the two halves join here
            if (unused.remove(candidate)) following.add(candidate);
          }
        }
      }
      front = following;
    }
    return 0;
  }
}
