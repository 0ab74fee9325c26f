def shuffle(nums, n)
  # Values are below 1024 = 2^10, so a partner fits in the bits above 10.
  n.times { |i| nums[i] |= nums[n + i] << 10 }
  # Unpack from the last pair, so no slot is overwritten before it is read.
  (n - 1).downto(0) do |i|
    x = nums[i] & 1023
    y = nums[i] >> 10
    nums[2 * i] = x
    nums[2 * i + 1] = y
  end
  nums
end
