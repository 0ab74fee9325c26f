def max_score(nums)
  m = nums.size
  g = nums.map { |a| nums.map { |b| a.gcd(b) } }
  # best[mask]: top score for removing exactly the tiles in mask, -1 if unreachable
  best = Array.new(1 << m, -1)
  best[0] = 0
  (0...(1 << m)).each do |mask|
    next if best[mask].negative?

    round = mask.to_s(2).count("1") / 2 + 1
    free = (0...m).reject { |i| mask[i] == 1 }
    free.combination(2) do |i, j|
      nxt = mask | (1 << i) | (1 << j)
      score = best[mask] + round * g[i][j]
      best[nxt] = score if score > best[nxt]
    end
  end
  best[(1 << m) - 1]
end
