def valid_partition(nums)
  # ok for the prefixes of length i-3, i-2, i-1 (negative lengths are impossible)
  p3, p2, p1 = false, false, true
  nums.each_with_index do |x, i|
    cur = p2 && i >= 1 && nums[i - 1] == x
    if !cur && p3 && i >= 2
      c, a = nums[i - 2], nums[i - 1]
      cur = (c == a && a == x) || (c + 1 == a && a + 1 == x)
    end
    p3, p2, p1 = p2, p1, cur
  end
  p1
end
