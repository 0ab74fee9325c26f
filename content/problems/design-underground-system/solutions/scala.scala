class UndergroundSystem() {
  private val open = mutable.HashMap.empty[Int, (String, Int)] // card id -> (start station, check-in time)
  // (start, end) -> (total time, trip count); a tuple key keeps the direction.
  private val routes = mutable.HashMap.empty[(String, String), (Long, Int)]

  def checkIn(id: Int, stationName: String, t: Int): Unit = {
    open(id) = (stationName, t)
  }

  def checkOut(id: Int, stationName: String, t: Int): Unit = {
    val (start, t0) = open.remove(id).get
    val key = (start, stationName)
    val (total, count) = routes.getOrElse(key, (0L, 0))
    routes(key) = (total + (t - t0), count + 1)
  }

  def getAverageTime(startStation: String, endStation: String): Double = {
    val (total, count) = routes((startStation, endStation))
    total.toDouble / count
  }
}
