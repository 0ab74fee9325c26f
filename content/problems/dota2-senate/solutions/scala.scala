object Solution {
  def predictPartyVictory(senate: String): String = {
    val n = senate.length
    val radiant = mutable.Queue[Int]()
    val dire = mutable.Queue[Int]()
    for (i <- 0 until n) {
      if (senate(i) == 'R') radiant.enqueue(i) else dire.enqueue(i)
    }
    while (radiant.nonEmpty && dire.nonEmpty) {
      val r = radiant.dequeue()
      val d = dire.dequeue()
      // the earlier turn silences the other and acts again next round
      if (r < d) radiant.enqueue(r + n) else dire.enqueue(d + n)
    }
    if (radiant.nonEmpty) "Radiant" else "Dire"
  }
}
