class Solution {
  void rotate(List<List<int>> matrix) {
    final n = matrix.length;
    for (var layer = 0; layer < n ~/ 2; layer++) {
      final last = n - 1 - layer;
      for (var k = 0; k < last - layer; k++) {
        final top = matrix[layer][layer + k];
        matrix[layer][layer + k] = matrix[last - k][layer]; // left -> top
        matrix[last - k][layer] = matrix[last][last - k]; // bottom -> left
        matrix[last][last - k] = matrix[layer + k][last]; // right -> bottom
        matrix[layer + k][last] = top; // top -> right
      }
    }
  }
}
