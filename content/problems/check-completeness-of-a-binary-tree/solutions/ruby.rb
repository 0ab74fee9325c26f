# @param {TreeNode} root
# @return {Boolean}
def is_complete_tree(root)
  queue = [root]
  gap = false
  head = 0
  while head < queue.size
    node = queue[head]
    head += 1
    if node.nil?
      gap = true
    elsif gap
      return false # a node after an empty place
    else
      queue.push(node.left, node.right)
    end
  end
  true
end
