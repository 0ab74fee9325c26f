class Solution {
  List<int> spiralOrder(List<List<int>> matrix) {
    final order = <int>[];
    var top = 0, bottom = matrix.length - 1;
    var left = 0, right = matrix[0].length - 1;
    while (top <= bottom && left <= right) {
      for (var c = left; c <= right; c++) order.add(matrix[top][c]);
      for (var r = top + 1; r <= bottom; r++) order.add(matrix[r][right]);
      if (top < bottom && left < right) {
        // a bottom row and left column exist
        for (var c = right - 1; c >= left; c--) order.add(matrix[bottom][c]);
        for (var r = bottom - 1; r > top; r--) order.add(matrix[r][left]);
      }
      top++;
      bottom--;
      left++;
      right--;
    }
    return order;
  }
}
