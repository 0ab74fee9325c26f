class Solution {
  int diagonalSum(List<List<int>> mat) {
    final n = mat.length;
    var total = 0;
    for (var i = 0; i < n; i++) {
      total += mat[i][i];
      final j = n - 1 - i;
      if (j != i) total += mat[i][j]; // skip the shared centre cell
    }
    return total;
  }
}
