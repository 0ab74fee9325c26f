def move_zeroes(nums)
  slot = 0 # nums[0...slot] are the kept values, nums[slot...i] are zeros
  nums.each_index do |i|
    next if nums[i].zero?

    nums[slot], nums[i] = nums[i], nums[slot]
    slot += 1
  end
  nil
end
