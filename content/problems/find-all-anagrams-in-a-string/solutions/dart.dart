class Solution {
  List<int> findAnagrams(String s, String p) {
    final m = p.length;
    if (m > s.length) return [];
    final text = s.codeUnits.map((unit) => unit - 97).toList();
    final need = List.filled(26, 0);
    final window = List.filled(26, 0);
    for (var i = 0; i < m; i++) {
      need[p.codeUnitAt(i) - 97]++;
      window[text[i]]++;
    }
    var matched = 0; // letters whose counts agree
    for (var c = 0; c < 26; c++) {
      if (window[c] == need[c]) matched++;
    }

    void change(int c, int by) {
      if (window[c] == need[c]) matched--;
      window[c] += by;
      if (window[c] == need[c]) matched++;
    }

    final found = <int>[if (matched == 26) 0];
    for (var i = m; i < text.length; i++) {
      change(text[i], 1); // the letter entering on the right
      change(text[i - m], -1); // the letter leaving on the left
      if (matched == 26) found.add(i - m + 1);
    }
    return found;
  }
}
