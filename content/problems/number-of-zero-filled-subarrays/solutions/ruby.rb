def zero_filled_subarray(nums)
  total = 0
  run = 0
  nums.each do |x|
    # run zero-filled subarrays end here: one starting at each zero of the current run.
    run = x.zero? ? run + 1 : 0
    total += run
  end
  total
end
