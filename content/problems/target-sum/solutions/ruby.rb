def find_target_sum_ways(nums, target)
  total = nums.sum
  return 0 if target.abs > total || (total + target).odd?

  goal = (total + target) / 2 # the sum the plus group must reach
  count = Array.new(goal + 1, 0)
  count[0] = 1
  nums.each do |x|
    # downwards, so count[s - x] does not already include x
    goal.downto(x) { |s| count[s] += count[s - x] }
  end
  count[goal]
end
