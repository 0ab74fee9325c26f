def subsets(nums)
  result = []
  chosen = []
  explore = lambda do |i|
    if i == nums.length
      result << chosen.dup # a leaf: every element has been decided
      next
    end
    chosen.push(nums[i]) # branch 1: nums[i] is in
    explore.call(i + 1)
    chosen.pop # undo, then branch 2: nums[i] is out
    explore.call(i + 1)
  end
  explore.call(0)
  result
end
