class Solution {
  int minimumTotal(List<List<int>> triangle) {
    final below = List<int>.of(triangle.last); // best score from peg j of the row underneath
    for (var i = triangle.length - 2; i >= 0; i--) {
      for (var j = 0; j <= i; j++) {
        below[j] = triangle[i][j] + min(below[j], below[j + 1]);
      }
    }
    return below[0];
  }
}
