object Solution {
  def leastBricks(wall: List[List[Int]]): Int = {
    val joints = mutable.HashMap[Int, Int]() // distance from the left edge -> rows with a joint there
    for (row <- wall) {
      // Running totals without the last brick, which ends at the wall's edge.
      for (edge <- row.init.scanLeft(0)(_ + _).tail) joints(edge) = joints.getOrElse(edge, 0) + 1
    }
    wall.length - (if (joints.isEmpty) 0 else joints.values.max)
  }
}
