object Solution {
  def isAlienSorted(words: Array[String], order: String): Boolean = {
    val rank = new Array[Int](26)
    for (i <- order.indices) rank(order(i) - 'a') = i

    def outOfOrder(a: String, b: String): Boolean = {
      val len = math.min(a.length, b.length)
      (0 until len).find(i => a(i) != b(i)) match {
        case Some(i) => rank(a(i) - 'a') > rank(b(i) - 'a')
        // No differing letter: a longer first word means the second is its prefix.
        case None => a.length > b.length
      }
    }

    words.indices.dropRight(1).forall(k => !outOfOrder(words(k), words(k + 1)))
  }
}
