def num_music_playlists(n, goal, k)
  mod = 1_000_000_007
  # ways[j]: playlists of the current length that use exactly j different songs
  ways = [1] + [0] * n
  (1..goal).each do |i|
    # right to left, so ways[j - 1] and ways[j] still describe length i - 1
    [i, n].min.downto(1) do |j|
      ways[j] = (ways[j - 1] * (n - j + 1) + ways[j] * [j - k, 0].max) % mod
    end
    ways[0] = 0 # a non-empty playlist has used at least one song
  end
  ways[n]
end
