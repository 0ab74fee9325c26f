class _Figures {
  int total = 0; // Dart's int is 64 bits, enough for the largest route total
  int count = 0;
}

class UndergroundSystem {
  final Map<int, (String, int)> _open = {}; // card id -> (start station, check-in time)
  final Map<String, _Figures> _routes = {}; // "start->end" -> total time and trip count

  void checkIn(int id, String stationName, int t) {
    _open[id] = (stationName, t);
  }

  void checkOut(int id, String stationName, int t) {
    final (start, t0) = _open.remove(id)!;
    // Names are letters only, so "->" cannot blur where one name ends.
    final figures = _routes.putIfAbsent('$start->$stationName', () => _Figures());
    figures.total += t - t0;
    figures.count++;
  }

  double getAverageTime(String startStation, String endStation) {
    final figures = _routes['$startStation->$endStation']!;
    return figures.total / figures.count;
  }
}
