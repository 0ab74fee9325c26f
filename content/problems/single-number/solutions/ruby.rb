def single_number(nums)
  # A pair cancels itself: x ^ x == 0, and x ^ 0 == x.
  nums.reduce(0, :^)
end
