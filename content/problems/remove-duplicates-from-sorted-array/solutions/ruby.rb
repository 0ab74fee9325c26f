def remove_duplicates(nums)
  k = 1 # nums[0...k] holds each distinct value seen so far, once
  (1...nums.length).each do |i|
    next if nums[i] == nums[k - 1]

    nums[k] = nums[i]
    k += 1
  end
  k
end
