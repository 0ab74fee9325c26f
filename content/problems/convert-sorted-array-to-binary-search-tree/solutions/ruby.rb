# @param {Integer[]} nums
# @return {TreeNode}
def sorted_array_to_bst(nums)
  build = lambda do |lo, hi|
    return nil if lo > hi

    # The middle of the window is the root; the halves differ in size by at most one.
    mid = (lo + hi) / 2
    TreeNode.new(nums[mid], build.call(lo, mid - 1), build.call(mid + 1, hi))
  end
  build.call(0, nums.size - 1)
end
