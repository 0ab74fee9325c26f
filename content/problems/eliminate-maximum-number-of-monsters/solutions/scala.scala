object Solution {
  def eliminateMaximum(dist: Array[Int], speed: Array[Int]): Int = {
    val n = dist.length
    val count = new Array[Int](n + 1)
    for (i <- 0 until n) {
      count(math.min(n, (dist(i) + speed(i) - 1) / speed(i))) += 1 // minute n or later can always wait
    }
    var due = 0
    for (minute <- 1 until n) {
      due += count(minute)
      if (due > minute) return minute // more monsters at the gate than shots fired
    }
    n
  }
}
