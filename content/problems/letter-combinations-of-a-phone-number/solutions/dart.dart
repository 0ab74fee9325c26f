class Solution {
  static const _keypad = ['', '', 'abc', 'def', 'ghi', 'jkl', 'mno', 'pqrs', 'tuv', 'wxyz'];

  List<String> letterCombinations(String digits) {
    if (digits.isEmpty) return [];
    final result = <String>[];
    final path = <String>[];

    void spell(int i) {
      if (i == digits.length) {
        result.add(path.join());
        return;
      }
      for (final letter in _keypad[int.parse(digits[i])].split('')) {
        path.add(letter);
        spell(i + 1);
        path.removeLast();
      }
    }

    spell(0);
    return result;
  }
}
