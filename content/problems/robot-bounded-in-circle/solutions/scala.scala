object Solution {
  def isRobotBounded(instructions: String): Boolean = {
    var x = 0
    var y = 0
    var dx = 0
    var dy = 1 // facing north
    for (step <- instructions) step match {
      case 'G' => x += dx; y += dy
      case 'L' => val t = dx; dx = -dy; dy = t
      case _ => val t = dx; dx = dy; dy = -t
    }
    // home again, or turned: then at most four runs bring it home
    (x == 0 && y == 0) || !(dx == 0 && dy == 1)
  }
}
