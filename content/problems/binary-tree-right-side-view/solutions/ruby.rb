# @param {TreeNode} root
# @return {Integer[]}
def right_side_view(root)
  view = []
  visit = lambda do |node, depth|
    return if node.nil?

    # The right side is walked first, so the first node at a new depth is the visible one.
    view << node.val if depth == view.size
    visit.call(node.right, depth + 1)
    visit.call(node.left, depth + 1)
  end
  visit.call(root, 0)
  view
end
