object Solution {
  def mincostTickets(days: Array[Int], costs: Array[Int]): Int = {
    val trips = days.toSet
    val last = days.last
    val spent = new Array[Int](last + 1) // spent(d): cheapest cover of all trips on days 1..d
    for (d <- 1 to last) {
      spent(d) =
        if (!trips.contains(d)) spent(d - 1)
        else {
          // the pass bought last covers day d and reaches back 1, 7 or 30 days
          Seq(spent(d - 1) + costs(0), spent(math.max(0, d - 7)) + costs(1), spent(math.max(0, d - 30)) + costs(2)).min
        }
    }
    spent(last)
  }
}
