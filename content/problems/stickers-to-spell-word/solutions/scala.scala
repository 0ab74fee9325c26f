object Solution {
  def minStickers(stickers: Array[String], target: String): Int = {
    val t = target.length
    val full = (1 << t) - 1
    val goal = target.map(_ - 'a').toArray
    val counts = stickers.map { s =>
      val c = new Array[Int](26)
      s.foreach(ch => c(ch - 'a') += 1)
      c
    }
    // dp(mask): fewest stickers covering the target positions in mask, -1 if unreached
    val dp = Array.fill(1 << t)(-1)
    dp(0) = 0
    for (mask <- 0 until full if dp(mask) >= 0) {
      val first = Integer.numberOfTrailingZeros(~mask)
      // the lowest uncovered position must come from some sticker
      for (have <- counts if have(goal(first)) > 0) {
        val left = have.clone()
        var next = mask
        for (j <- 0 until t if (next >> j & 1) == 0 && left(goal(j)) > 0) {
          left(goal(j)) -= 1
          next |= 1 << j
        }
        if (dp(next) < 0 || dp(mask) + 1 < dp(next)) dp(next) = dp(mask) + 1
      }
    }
    dp(full)
  }
}
