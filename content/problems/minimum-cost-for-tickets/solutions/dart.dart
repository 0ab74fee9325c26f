import 'dart:math';

class Solution {
  int mincostTickets(List<int> days, List<int> costs) {
    final trips = days.toSet();
    final last = days.last;
    final spent = List<int>.filled(last + 1, 0); // spent[d]: cheapest cover of all trips on days 1..d
    for (var d = 1; d <= last; d++) {
      if (!trips.contains(d)) {
        spent[d] = spent[d - 1];
        continue;
      }
      // the pass bought last covers day d and reaches back 1, 7 or 30 days
      spent[d] = min(spent[d - 1] + costs[0],
          min(spent[max(0, d - 7)] + costs[1], spent[max(0, d - 30)] + costs[2]));
    }
    return spent[last];
  }
}
