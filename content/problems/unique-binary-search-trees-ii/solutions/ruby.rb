# @param {Integer} n
# @return {TreeNode[]}
def generate_trees(n)
  memo = {}
  build = lambda do |lo, hi|
    # The empty range has one tree, the empty one.
    return [nil] if lo > hi

    memo[[lo, hi]] ||= (lo..hi).flat_map do |root|
      build.call(lo, root - 1).product(build.call(root + 1, hi)).map do |left, right|
        TreeNode.new(root, left, right)
      end
    end
  end
  build.call(1, n)
end
