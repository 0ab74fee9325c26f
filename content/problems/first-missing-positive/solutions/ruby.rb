def first_missing_positive(nums)
  n = nums.length
  n.times do |i|
    # Seat the value here at index value - 1, until this place holds junk or a duplicate.
    while nums[i].between?(1, n) && nums[nums[i] - 1] != nums[i]
      home = nums[i] - 1 # read before the swap changes nums[i]
      nums[i], nums[home] = nums[home], nums[i]
    end
  end
  missing = (0...n).find { |i| nums[i] != i + 1 }
  missing ? missing + 1 : n + 1
end
