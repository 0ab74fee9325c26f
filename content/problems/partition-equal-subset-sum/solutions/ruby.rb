def can_partition(nums)
  total = nums.sum
  return false if total.odd?

  target = total / 2
  reachable = [true] + [false] * target # reachable[s]: some group seen so far sums to s
  nums.each do |x|
    target.downto(x) { |s| reachable[s] = true if reachable[s - x] } # downwards: x used once
  end
  reachable[target]
end
