class Solution:
    def numMusicPlaylists(self, n: int, goal: int, k: int) -> int:
        MOD = 10**9 + 7
        # ways[j]: playlists of the current length that have used exactly j different songs.
        ways = [1] + [0] * n
        for _ in range(goal):
            following = [0] * (n + 1)
            for j in range(1, n + 1):
                new_song = ways[j - 1] * (n - j + 1)  # any song not heard yet
                replay = ways[j] * max(j - k, 0)  # a heard song that is not among the last k
                following[j] = (new_song + replay) % MOD
            ways = following
        return ways[n]
