def max_sum_min_product(nums)
  n = nums.size
  prefix = [0]
  nums.each { |x| prefix << prefix.last + x }

  left = Array.new(n, -1) # nearest day to the left with fewer points
  stack = []
  nums.each_with_index do |x, i|
    stack.pop while !stack.empty? && nums[stack.last] >= x
    left[i] = stack.last || -1
    stack << i
  end
  right = Array.new(n, n) # nearest day to the right with fewer points
  stack = []
  (n - 1).downto(0) do |i|
    stack.pop while !stack.empty? && nums[stack.last] >= nums[i]
    right[i] = stack.last || n
    stack << i
  end

  best = (0...n).map { |i| nums[i] * (prefix[right[i]] - prefix[left[i] + 1]) }.max
  best % 1_000_000_007
end
