class Solution {
  int canCompleteCircuit(List<int> gas, List<int> cost) {
    var total = 0, tank = 0, start = 0;
    for (var i = 0; i < gas.length; i++) {
      final gain = gas[i] - cost[i];
      total += gain;
      tank += gain;
      if (tank < 0) {
        // no station from start to i can begin the trip
        start = i + 1;
        tank = 0;
      }
    }
    return total < 0 ? -1 : start;
  }
}
