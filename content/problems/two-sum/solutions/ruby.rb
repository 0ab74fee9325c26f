# @param {Integer[]} nums
# @param {Integer} target
# @return {Integer[]}
def two_sum(nums, target)
  seen = {} # value -> index of an earlier element
  nums.each_with_index do |x, i|
    j = seen[target - x]
    return [j, i] if j # an index of 0 is truthy in Ruby
    seen[x] = i
  end
  []
end
