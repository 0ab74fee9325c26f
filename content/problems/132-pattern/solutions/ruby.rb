def find132pattern(nums)
  # `third` is the largest value read so far with a larger value to its left.
  third = -Float::INFINITY
  larger = [] # waiting values, decreasing from bottom to top
  nums.reverse_each do |x|
    return true if x < third # x is the "1"

    third = larger.pop while !larger.empty? && larger.last < x # x is a "3" for each
    larger.push(x)
  end
  false
end
