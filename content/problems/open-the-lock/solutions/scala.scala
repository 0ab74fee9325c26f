object Solution {
  def openLock(deadends: Array[String], target: String): Int = {
    val blocked = deadends.toSet
    if (blocked.contains("0000")) return -1
    if (target == "0000") return 0

    def neighbours(combo: String): Seq[String] =
      for (i <- 0 until 4; step <- Seq(1, 9)) // +9 is -1 modulo 10
        yield combo.updated(i, ('0' + (combo(i) - '0' + step) % 10).toChar)

    var front = Set("0000")
    var back = Set(target)
    val seen = mutable.HashSet("0000", target)
    var turns = 0
    while (front.nonEmpty && back.nonEmpty) {
      if (front.size > back.size) { // always grow the smaller side
        val swap = front
        front = back
        back = swap
      }
      turns += 1
      val nextFront = mutable.HashSet[String]()
      for (combo <- front; next <- neighbours(combo)) {
        if (back.contains(next)) return turns
        if (!blocked.contains(next) && seen.add(next)) nextFront += next
      }
      front = nextFront.toSet
    }
    -1
  }
}
