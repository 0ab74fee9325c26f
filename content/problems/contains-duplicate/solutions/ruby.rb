require 'set'

# @param {Integer[]} nums
# @return {Boolean}
def contains_duplicate(nums)
  seen = Set.new
  # add? returns nil when the value was already in the set.
  nums.each { |x| return true unless seen.add?(x) }
  false
end
