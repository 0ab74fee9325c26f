class Solution {
  bool mergeTriplets(List<List<int>> triplets, List<int> target) {
    final mix = [0, 0, 0];
    for (final t in triplets) {
      // a recipe above the target anywhere can never be mixed in
      if (t[0] > target[0] || t[1] > target[1] || t[2] > target[2]) continue;
      for (var k = 0; k < 3; k++) {
        mix[k] = max(mix[k], t[k]);
      }
    }
    return mix[0] == target[0] && mix[1] == target[1] && mix[2] == target[2];
  }
}
