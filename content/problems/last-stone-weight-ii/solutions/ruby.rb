def last_stone_weight_ii(stones)
  total = stones.sum
  half = total / 2 # the lighter side weighs at most this
  can = Array.new(half + 1, false)
  can[0] = true
  stones.each do |w|
    # downwards, so each stone is used at most once
    half.downto(w) { |s| can[s] = true if can[s - w] }
  end
  total - 2 * can.rindex(true)
end
