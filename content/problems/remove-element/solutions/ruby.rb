# @param {Integer[]} nums
# @param {Integer} val
# @return {Integer}
def remove_element(nums, val)
  i = 0
  n = nums.length # nums[0...n] is the part still in play
  while i < n
    if nums[i] == val
      nums[i] = nums[n - 1] # the last live element fills the hole
      n -= 1 # stay at i: the moved element is unchecked
    else
      i += 1
    end
  end
  n
end
