object Solution {
  def maxTurbulenceSize(arr: Array[Int]): Int = {
    var best = 1
    var run = 1
    var previous = 0 // direction of the last step: -1, 0 or 1
    for (i <- 1 until arr.length) {
      val step = Integer.compare(arr(i), arr(i - 1)).signum
      run =
        if (step == 0) 1
        else if (step == -previous) run + 1 // the direction turned, so the stretch carries on
        else 2 // nothing before i - 1 can belong to a stretch through i
      previous = step
      best = math.max(best, run)
    }
    best
  }
}
