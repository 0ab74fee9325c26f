def remove_duplicates(nums)
  k = 0
  nums.each_index do |i|
    x = nums[i]
    # x may stay unless the front already ends with two copies of it.
    next unless k < 2 || nums[k - 2] != x

    nums[k] = x
    k += 1
  end
  k
end
