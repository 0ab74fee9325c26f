def max_sliding_window(nums, k)
  window = [] # indices whose values fall from front to back
  result = []
  nums.each_with_index do |x, i|
    # Older and not larger: never a maximum again.
    window.pop while !window.empty? && nums[window.last] <= x
    window.push(i)
    window.shift if window.first <= i - k # slid out on the left
    result << nums[window.first] if i >= k - 1
  end
  result
end
