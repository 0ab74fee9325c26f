# @param {Integer[]} nums
# @return {String}
def largest_number(nums)
  # a goes first when a + b reads larger than b + a.
  words = nums.map(&:to_s).sort { |a, b| (b + a) <=> (a + b) }
  # After sorting, a leading "0" means every card is 0.
  words.first == '0' ? '0' : words.join
end
