object Solution {
  def numMusicPlaylists(n: Int, goal: Int, k: Int): Int = {
    val Mod = 1000000007L
    // ways(j): playlists of the current length that use exactly j different songs
    val ways = new Array[Long](n + 1)
    ways(0) = 1L
    for (i <- 1 to goal) {
      // right to left, so ways(j - 1) and ways(j) still describe length i - 1
      for (j <- math.min(i, n) to 1 by -1) {
        ways(j) = (ways(j - 1) * (n - j + 1) + ways(j) * math.max(j - k, 0)) % Mod
      }
      ways(0) = 0L // a non-empty playlist has used at least one song
    }
    ways(n).toInt
  }
}
