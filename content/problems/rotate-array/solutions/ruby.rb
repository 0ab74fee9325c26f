def rotate(nums, k)
  n = nums.length
  k %= n
  reverse = lambda do |lo, hi|
    while lo < hi
      nums[lo], nums[hi] = nums[hi], nums[lo]
      lo += 1
      hi -= 1
    end
  end
  # A B -> rev(B) rev(A) -> B A
  reverse.(0, n - 1)
  reverse.(0, k - 1)
  reverse.(k, n - 1)
  nil
end
