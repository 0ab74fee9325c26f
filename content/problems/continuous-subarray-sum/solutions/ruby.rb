# @param {Integer[]} nums
# @param {Integer} k
# @return {Boolean}
def check_subarray_sum(nums, k)
  first = { 0 => -1 } # remainder -> earliest index whose running total left it; -1 is the empty start
  remainder = 0
  nums.each_with_index do |x, j|
    remainder = (remainder + x) % k
    earlier = first[remainder]
    if earlier.nil?
      first[remainder] = j
    elsif j - earlier >= 2
      return true # the totals at earlier and j differ by a multiple of k
    end
  end
  false
end
