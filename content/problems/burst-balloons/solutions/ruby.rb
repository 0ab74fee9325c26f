def max_coins(nums)
  values = [1, *nums, 1]
  m = values.length
  # best[l][r]: most coins from popping everything strictly between l and r, which both stay
  best = Array.new(m) { Array.new(m, 0) }
  (2...m).each do |gap|
    (0...(m - gap)).each do |left|
      right = left + gap
      edge = values[left] * values[right]
      # k is popped last in the range, so its neighbours are then left and right
      best[left][right] = ((left + 1)...right).map { |k| best[left][k] + edge * values[k] + best[k][right] }.max
    end
  end
  best[0][m - 1]
end
