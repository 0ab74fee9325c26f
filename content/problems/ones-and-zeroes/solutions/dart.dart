class Solution {
  int findMaxForm(List<String> strs, int M, int N) {
    // most[z][o]: the most strings seen so far that fit in z zeros and o ones
    final most = List.generate(M + 1, (_) => List<int>.filled(N + 1, 0));
    for (final s in strs) {
      final zeros = s.split('').where((c) => c == '0').length;
      final ones = s.length - zeros;
      // downwards, so most[z - zeros][o - ones] still excludes this string
      for (var z = M; z >= zeros; z--) {
        for (var o = N; o >= ones; o--) {
          final candidate = most[z - zeros][o - ones] + 1;
          if (candidate > most[z][o]) most[z][o] = candidate;
        }
      }
    }
    return most[M][N];
  }
}
