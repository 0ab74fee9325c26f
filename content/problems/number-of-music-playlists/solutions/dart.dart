import 'dart:math';

class Solution {
  int numMusicPlaylists(int n, int goal, int k) {
    const mod = 1000000007;
    // ways[j]: playlists of the current length that use exactly j different songs
    final ways = List<int>.filled(n + 1, 0);
    ways[0] = 1;
    for (var i = 1; i <= goal; i++) {
      // right to left, so ways[j - 1] and ways[j] still describe length i - 1
      for (var j = min(i, n); j >= 1; j--) {
        ways[j] = (ways[j - 1] * (n - j + 1) + ways[j] * max(j - k, 0)) % mod;
      }
      ways[0] = 0; // a non-empty playlist has used at least one song
    }
    return ways[n];
  }
}
