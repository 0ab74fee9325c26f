class TimeMap() {
  // key -> (timestamp, value) pairs, oldest first; appends keep each buffer sorted.
  private val history = mutable.HashMap.empty[String, mutable.ArrayBuffer[(Int, String)]]

  def set(key: String, value: String, timestamp: Int): Unit =
    history.getOrElseUpdate(key, mutable.ArrayBuffer.empty[(Int, String)]) += ((timestamp, value))

  def get(key: String, timestamp: Int): String = history.get(key) match {
    case None => ""
    case Some(entries) =>
      // Entries before lo are at most timestamp; entries from hi on are later.
      var lo = 0
      var hi = entries.length
      while (lo < hi) {
        val mid = lo + (hi - lo) / 2
        if (entries(mid)._1 <= timestamp) lo = mid + 1 else hi = mid
      }
      if (lo > 0) entries(lo - 1)._2 else ""
  }
}
