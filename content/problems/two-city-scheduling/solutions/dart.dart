class Solution {
  int twoCitySchedCost(List<List<int>> costs) {
    final n = costs.length ~/ 2;
    // the people for whom A saves the most over B go to A
    final bySaving = [...costs]..sort((x, y) => (x[0] - x[1]) - (y[0] - y[1]));
    var total = 0;
    for (var i = 0; i < bySaving.length; i++) {
      total += i < n ? bySaving[i][0] : bySaving[i][1];
    }
    return total;
  }
}
