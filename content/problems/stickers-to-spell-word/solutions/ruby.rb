def min_stickers(stickers, target)
  t = target.size
  full = (1 << t) - 1
  goal = target.bytes.map { |b| b - 97 }
  counts = stickers.map do |s|
    c = Array.new(26, 0)
    s.each_byte { |b| c[b - 97] += 1 }
    c
  end
  # dp[mask]: fewest stickers covering the target positions in mask, -1 if unreached
  dp = Array.new(1 << t, -1)
  dp[0] = 0
  (0...full).each do |mask|
    next if dp[mask].negative?

    first = (0...t).find { |i| mask[i].zero? }
    # the lowest uncovered position must come from some sticker
    counts.each do |have|
      next if have[goal[first]].zero?

      left = have.dup
      nxt = mask
      goal.each_with_index do |c, j|
        next unless nxt[j].zero? && left[c].positive?

        left[c] -= 1
        nxt |= 1 << j
      end
      dp[nxt] = dp[mask] + 1 if dp[nxt].negative? || dp[mask] + 1 < dp[nxt]
    end
  end
  dp[full]
end
