object Solution {
  def maxLength(arr: List[String]): Int = {
    // A string that repeats a letter has fewer bits than letters: never usable.
    val usable = arr
      .map(word => (word.foldLeft(0)((acc, c) => acc | (1 << (c - 'a'))), word.length))
      .filter { case (mask, length) => Integer.bitCount(mask) == length }
    val masks = usable.map(_._1).toArray
    val lengths = usable.map(_._2).toArray
    val n = masks.length
    val room = new Array[Int](n + 1) // room(i): total length of the strings from i on
    for (i <- n - 1 to 0 by -1) room(i) = room(i + 1) + lengths(i)
    var best = 0

    def choose(i: Int, used: Int, length: Int): Unit = {
      best = math.max(best, length)
      if (i < n && math.min(26, length + room(i)) > best) { // otherwise nothing below can beat best
        if ((used & masks(i)) == 0) choose(i + 1, used | masks(i), length + lengths(i))
        choose(i + 1, used, length)
      }
    }

    choose(0, 0, 0)
    best
  }
}
