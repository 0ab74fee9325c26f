# @param {Integer} n
# @return {TreeNode[]}
def all_possible_fbt(n)
  return [] if n.even?

  trees = { 1 => [TreeNode.new(0)] }
  3.step(n, 2) do |m|
    # Both subtrees are full, so both sizes are odd and add up to m - 1.
    trees[m] = 1.step(m - 2, 2).flat_map do |left_size|
      trees[left_size].product(trees[m - 1 - left_size]).map { |left, right| TreeNode.new(0, left, right) }
    end
  end
  trees[n]
end
