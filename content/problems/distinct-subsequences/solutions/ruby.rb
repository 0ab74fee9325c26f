def num_distinct(s, t)
  n = t.length
  return 0 if n > s.length

  # ways[j]: ways to spell t[0, j] with the letters of s read so far
  ways = [1] + [0] * n
  s.each_char do |c|
    # downwards, so ways[j - 1] does not yet include this letter
    n.downto(1) do |j|
      ways[j] += ways[j - 1] if t[j - 1] == c
    end
  end
  ways[n]
end
