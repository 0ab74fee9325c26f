class Solution {
  List<String> findAllConcatenatedWordsInADict(List<String> words) {
    final known = words.toSet();
    bool compound(String word) {
      final n = word.length;
      final ok = List<bool>.filled(n + 1, false); // ok[i]: the first i letters cut into listed words
      ok[0] = true;
      for (var i = 1; i <= n; i++) {
        final first = i == n ? 1 : 0; // the whole word may not be its own single piece
        for (var j = first; j < i; j++) {
          if (ok[j] && known.contains(word.substring(j, i))) {
            ok[i] = true;
            break;
          }
        }
      }
      return ok[n];
    }

    return words.where(compound).toList();
  }
}
