class Solution {
  bool searchMatrix(List<List<int>> matrix, int target) {
    final cols = matrix[0].length;
    var lo = 0, hi = matrix.length * cols - 1;
    while (lo <= hi) {
      final mid = lo + (hi - lo) ~/ 2;
      // Position mid of the rows read one after another.
      final value = matrix[mid ~/ cols][mid % cols];
      if (value == target) return true;
      if (value < target) {
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return false;
  }
}
