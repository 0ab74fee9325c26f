def contains_nearby_duplicate(nums, k)
  window = Set.new # the values at indices i - k .. i - 1
  nums.each_with_index do |x, i|
    # add? returns nil when the value is already inside
    return true unless window.add?(x)

    window.delete(nums[i - k]) if i >= k
  end
  false
end
