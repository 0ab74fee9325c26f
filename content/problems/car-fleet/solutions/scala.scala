object Solution {
  def carFleet(target: Int, position: Array[Int], speed: Array[Int]): Int = {
    val times = position.zip(speed)
      .sortBy { case (pos, _) => -pos } // nearest to the town first
      .map { case (pos, spd) => (target - pos).toDouble / spd }
    // Carry (fleets, arrival time of the fleet directly ahead) from the town backwards.
    val (fleets, _) = times.foldLeft((0, 0.0)) { case ((count, slowest), time) =>
      if (time > slowest) (count + 1, time) else (count, slowest)
    }
    fleets
  }
}
