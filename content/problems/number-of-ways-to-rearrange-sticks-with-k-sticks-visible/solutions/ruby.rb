def rearrange_sticks(n, k)
  mod = 1_000_000_007
  # ways[j]: orders of the first i sticks with exactly j visible
  ways = [1] + [0] * k
  (1..n).each do |i|
    # right to left, so ways[j - 1] and ways[j] still describe i - 1 sticks
    [i, k].min.downto(1) do |j|
      ways[j] = (ways[j - 1] + (i - 1) * ways[j]) % mod
    end
    ways[0] = 0 # at least one stick is always visible
  end
  ways[k]
end
