class Solution {
  // Hierholzer's algorithm: walk the smallest unused ticket; an airport with none left is written to the route,
  // which therefore comes out backwards.
  List<String> findItinerary(List<List<String>> tickets) {
    final leaving = <String, List<String>>{};
    for (final t in tickets) {
      leaving.putIfAbsent(t[0], () => <String>[]).add(t[1]);
    }
    for (final dests in leaving.values) {
      dests.sort((a, b) => b.compareTo(a)); // the smallest destination sits at the end
    }
    final route = <String>[];
    final stack = <String>['JFK'];
    while (stack.isNotEmpty) {
      final dests = leaving[stack.last];
      if (dests != null && dests.isNotEmpty) {
        stack.add(dests.removeLast());
      } else {
        route.add(stack.removeLast());
      }
    }
    return route.reversed.toList();
  }
}
