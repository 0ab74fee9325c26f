def max_subarray_sum_circular(nums)
  total = best_max = cur_max = best_min = cur_min = nums[0]
  nums.each_with_index do |x, i|
    next if i.zero?

    total += x
    cur_max = [x, cur_max + x].max
    best_max = [best_max, cur_max].max
    cur_min = [x, cur_min + x].min
    best_min = [best_min, cur_min].min
  end
  return best_max if best_max.negative? # leaving out the worst middle would leave nothing

  # a wrapping stretch is everything except one middle piece
  [best_max, total - best_min].max
end
