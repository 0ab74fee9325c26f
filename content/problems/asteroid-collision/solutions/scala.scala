object Solution {
  def asteroidCollision(asteroids: Array[Int]): Array[Int] = {
    val survivors = mutable.ArrayBuffer[Int]()
    for (rock <- asteroids) {
      var alive = true
      // Only a left-mover can hit the right-movers at the top of the stack.
      while (alive && rock < 0 && survivors.nonEmpty && survivors.last > 0) {
        val top = survivors.last
        if (top <= -rock) survivors.remove(survivors.length - 1)
        if (top >= -rock) alive = false
      }
      if (alive) survivors += rock
    }
    survivors.toArray
  }
}
