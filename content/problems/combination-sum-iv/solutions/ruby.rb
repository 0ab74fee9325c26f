def combination_sum4(nums, target)
  ways = [1] + [0] * target # ways[total]: rhythms that fill exactly total
  (1..target).each do |total|
    ways[total] = nums.sum { |x| x <= total ? ways[total - x] : 0 } # x is the last beat
  end
  ways[target]
end
