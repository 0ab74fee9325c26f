class Solution {
  List<List<String>> suggestedProducts(List<String> products, String searchWord) {
    final ordered = [...products]..sort();
    var lo = 0;
    var hi = ordered.length - 1;
    final result = <List<String>>[];
    for (var i = 0; i < searchWord.length; i++) {
      final ch = searchWord[i];
      // Inside the window every word already agrees with the first i letters.
      bool matches(String word) => i < word.length && word[i] == ch;
      while (lo <= hi && !matches(ordered[lo])) lo++;
      while (lo <= hi && !matches(ordered[hi])) hi--;
      result.add(lo <= hi ? ordered.sublist(lo, min(lo + 3, hi + 1)) : <String>[]);
    }
    return result;
  }
}
