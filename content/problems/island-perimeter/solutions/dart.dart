class Solution {
  int islandPerimeter(List<List<int>> grid) {
    var perimeter = 0;
    for (var r = 0; r < grid.length; r++) {
      for (var c = 0; c < grid[r].length; c++) {
        if (grid[r][c] != 1) continue;
        perimeter += 4;
        // Each border is seen once, from the square below it or to its right.
        if (r > 0 && grid[r - 1][c] == 1) perimeter -= 2;
        if (c > 0 && grid[r][c - 1] == 1) perimeter -= 2;
      }
    }
    return perimeter;
  }
}
