# @param {Integer[]} nums
# @param {Integer} k
# @return {Integer}
def subarray_sum(nums, k)
  seen = Hash.new(0) # running total -> how often it appeared
  seen[0] = 1        # the empty start
  prefix = 0
  nums.sum do |x|
    prefix += x
    # Each earlier total equal to prefix - k starts a subarray that ends here and sums to k.
    ending_here = seen[prefix - k]
    seen[prefix] += 1
    ending_here
  end
end
