class Solution {
  bool isRobotBounded(String instructions) {
    var x = 0, y = 0, dx = 0, dy = 1; // facing north
    for (final step in instructions.split('')) {
      final t = dx;
      if (step == 'G') {
        x += dx;
        y += dy;
      } else if (step == 'L') {
        dx = -dy;
        dy = t;
      } else {
        dx = dy;
        dy = -t;
      }
    }
    // home again, or turned: then at most four runs bring it home
    return (x == 0 && y == 0) || !(dx == 0 && dy == 1);
  }
}
