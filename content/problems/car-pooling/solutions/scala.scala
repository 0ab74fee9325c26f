object Solution {
  def carPooling(trips: Array[Array[Int]], capacity: Int): Boolean = {
    val change = new Array[Int](1001) // change(k): how the load changes at kilometre k
    for (Array(passengers, from, to) <- trips) {
      change(from) += passengers
      change(to) -= passengers
    }
    // The running loads along the road; scanLeft starts with the empty bus.
    change.scanLeft(0)(_ + _).forall(_ <= capacity)
  }
}
