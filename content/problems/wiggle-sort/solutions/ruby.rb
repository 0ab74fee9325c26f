# @param {Integer[]} nums
# @return {nil} nums itself is rearranged
def wiggle_sort(nums)
  (1...nums.length).each do |i|
    # Odd positions must not be lower than the left neighbour, even ones not higher.
    wrong_way = i.odd? ? nums[i - 1] > nums[i] : nums[i - 1] < nums[i]
    # The swap keeps the pair before valid, so nothing needs rechecking.
    nums[i - 1], nums[i] = nums[i], nums[i - 1] if wrong_way
  end
  nil
end
