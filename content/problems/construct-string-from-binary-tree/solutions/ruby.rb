# @param {TreeNode} root
# @return {String}
def tree2str(root)
  text = +''
  # nil marks a closing bracket; every node, the root too, is wrapped in a pair.
  stack = [nil, root]
  until stack.empty?
    node = stack.pop
    if node.nil?
      text << ')'
      next
    end
    text << '(' << node.val.to_s
    text << '()' if node.left.nil? && node.right # keeps the right child from reading as a left one
    stack.push(nil, node.right) if node.right
    stack.push(nil, node.left) if node.left
  end
  text[1...-1] # drop the root's own pair
end
