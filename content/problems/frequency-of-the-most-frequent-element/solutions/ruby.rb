def max_frequency(nums, k)
  sorted = nums.sort
  total = 0 # sum of sorted[left..right]
  left = 0
  best = 0
  sorted.each_with_index do |target, right|
    total += target
    # Raising the whole window to target costs target * size - total.
    while target * (right - left + 1) - total > k
      total -= sorted[left]
      left += 1
    end
    best = [best, right - left + 1].max
  end
  best
end
