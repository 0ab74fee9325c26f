class Solution {
  List<List<int>> subsetsWithDup(List<int> nums) {
    final values = [...nums]..sort();
    final result = <List<int>>[];
    final chosen = <int>[];

    void extend(int start) {
      result.add(List.of(chosen)); // every call is a new handful
      for (var i = start; i < values.length; i++) {
        if (i > start && values[i] == values[i - 1]) continue; // an equal sibling would repeat a branch
        chosen.add(values[i]);
        extend(i + 1);
        chosen.removeLast();
      }
    }

    extend(0);
    return result;
  }
}
