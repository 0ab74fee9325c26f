def product_except_self(nums)
  n = nums.length
  # First pass: answer[i] is the product of everything left of i.
  answer = Array.new(n, 1)
  (1...n).each { |i| answer[i] = answer[i - 1] * nums[i - 1] }
  # Second pass: multiply in the product of everything right of i.
  right = 1
  (n - 1).downto(0) do |i|
    answer[i] *= right
    right *= nums[i]
  end
  answer
end
