class Solution {
  List<List<int>> generateMatrix(int n) {
    final grid = List.generate(n, (_) => List.filled(n, 0));
    var value = 1;
    var top = 0, bottom = n - 1, left = 0, right = n - 1;
    while (top <= bottom) {
      for (var c = left; c <= right; c++) grid[top][c] = value++;
      for (var r = top + 1; r <= bottom; r++) grid[r][right] = value++;
      if (top < bottom) {
        // only a ring wider than one cell has a bottom row and a left column
        for (var c = right - 1; c >= left; c--) grid[bottom][c] = value++;
        for (var r = bottom - 1; r > top; r--) grid[r][left] = value++;
      }
      top++;
      bottom--;
      left++;
      right--;
    }
    return grid;
  }
}
