class Solution {
  List<int> dailyTemperatures(List<int> temperatures) {
    final answer = List<int>.filled(temperatures.length, 0);
    final waiting = <int>[]; // day indices, temperatures never rising toward the top
    for (var i = 0; i < temperatures.length; i++) {
      // Today is the first warmer day for every cooler day on top.
      while (waiting.isNotEmpty && temperatures[waiting.last] < temperatures[i]) {
        final day = waiting.removeLast();
        answer[day] = i - day;
      }
      waiting.add(i);
    }
    return answer;
  }
}
