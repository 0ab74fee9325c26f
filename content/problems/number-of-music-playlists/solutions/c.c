int numMusicPlaylists(int n, int goal, int k) {
    const long long MOD = 1000000007LL;
    // ways[j]: playlists of the current length that use exactly j different songs
    long long* ways = calloc(n + 1, sizeof(long long));
    ways[0] = 1;
    for (int i = 1; i <= goal; i++) {
        // right to left, so ways[j - 1] and ways[j] still describe length i - 1
        for (int j = i < n ? i : n; j >= 1; j--) {
            long long replays = j > k ? j - k : 0;
            ways[j] = (ways[j - 1] * (n - j + 1) + ways[j] * replays) % MOD;
        }
        ways[0] = 0; // a non-empty playlist has used at least one song
    }
    int answer = (int)ways[n];
    free(ways);
    return answer;
}
