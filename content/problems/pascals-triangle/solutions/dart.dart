class Solution {
  List<List<int>> generate(int numRows) {
    final triangle = <List<int>>[];
    for (var r = 0; r < numRows; r++) {
      final row = List<int>.filled(r + 1, 1); // both ends stay 1
      for (var c = 1; c < r; c++) {
        row[c] = triangle[r - 1][c - 1] + triangle[r - 1][c];
      }
      triangle.add(row);
    }
    return triangle;
  }
}
