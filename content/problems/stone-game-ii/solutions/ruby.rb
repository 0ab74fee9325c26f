def stone_game_ii(piles)
  n = piles.length
  # best[i][m]: the most stones the player to move collects from piles i.. with M = m
  best = Array.new(n + 1) { Array.new(n + 1, 0) }
  rest = 0 # stones in piles i..n-1
  (n - 1).downto(0) do |i|
    rest += piles[i]
    (1..n).each do |m|
      best[i][m] =
        if i + 2 * m >= n
          rest # everything left can be taken now
        else
          rest - (1..2 * m).map { |x| best[i + x][[n, [m, x].max].min] }.min
        end
    end
  end
  best[0][1]
end
