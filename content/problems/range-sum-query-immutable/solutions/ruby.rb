class NumArray
  def initialize(nums)
    # @prefix[k] is the sum of the first k elements.
    @prefix = nums.each_with_object([0]) { |x, sums| sums << sums.last + x }
  end

  def sum_range(left, right)
    @prefix[right + 1] - @prefix[left]
  end
end
