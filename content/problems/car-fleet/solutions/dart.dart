class Solution {
  int carFleet(int target, List<int> position, List<int> speed) {
    final order = List<int>.generate(position.length, (i) => i)
      ..sort((a, b) => position[b].compareTo(position[a])); // nearest to the town first
    var fleets = 0;
    var slowest = 0.0; // arrival time of the fleet directly ahead
    for (final i in order) {
      final time = (target - position[i]) / speed[i];
      // Slower than everything ahead: it never catches up and heads a new fleet.
      if (time > slowest) {
        fleets++;
        slowest = time;
      }
    }
    return fleets;
  }
}
