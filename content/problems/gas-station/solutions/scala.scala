object Solution {
  def canCompleteCircuit(gas: Array[Int], cost: Array[Int]): Int = {
    if (gas.sum < cost.sum) return -1
    var start = 0
    var tank = 0
    for (i <- gas.indices) {
      tank += gas(i) - cost(i)
      if (tank < 0) {
        // no station from start to i can begin the trip
        start = i + 1
        tank = 0
      }
    }
    start
  }
}
