def makesquare(matchsticks)
  total = matchsticks.sum
  return false unless (total % 4).zero?

  side = total / 4
  n = matchsticks.length
  # fill[mask]: length on the open side once the sticks in mask are laid, or -1 if they cannot be.
  fill = Array.new(1 << n, -1)
  fill[0] = 0
  (0...(1 << n)).each do |mask|
    next if fill[mask] < 0

    matchsticks.each_with_index do |stick, i|
      nxt = mask | (1 << i)
      if nxt != mask && fill[nxt] < 0 && fill[mask] + stick <= side
        fill[nxt] = (fill[mask] + stick) % side
      end
    end
  end
  fill[(1 << n) - 1].zero?
end
