class Solution {
  int gridGame(List<List<int>> grid) {
    var topRight = grid[0].fold(0, (sum, points) => sum + points); // top row right of the turn column
    var bottomLeft = 0; // bottom row left of the turn column; Dart's int has 64 bits
    int? answer;
    for (var c = 0; c < grid[0].length; c++) {
      topRight -= grid[0][c];
      // The second robot can take only one of the two pieces, and takes the larger.
      final second = max(topRight, bottomLeft);
      if (answer == null || second < answer) answer = second;
      bottomLeft += grid[1][c];
    }
    return answer!;
  }
}
