object Solution {
  def minimumFuelCost(roads: Array[Array[Int]], seats: Int): Long = {
    val n = roads.length + 1
    val graph = Array.fill(n)(mutable.ArrayBuffer[Int]())
    for (r <- roads) {
      graph(r(0)) += r(1)
      graph(r(1)) += r(0)
    }

    // Breadth-first order: every town appears after its parent.
    val parent = Array.fill(n)(-1)
    val order = mutable.ArrayBuffer(0)
    var i = 0
    while (i < order.length) {
      val town = order(i)
      i += 1
      for (next <- graph(town) if next != parent(town)) {
        parent(next) = town
        order += next
      }
    }

    val people = Array.fill(n)(1)
    var fuel = 0L
    for (j <- n - 1 to 1 by -1) {
      val town = order(j)
      fuel += (people(town) + seats - 1) / seats
      people(parent(town)) += people(town)
    }
    fuel
  }
}
