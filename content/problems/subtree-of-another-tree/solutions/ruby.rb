# Preorder with nil for every missing child, so the shape is written down too.
def preorder_sequence(top)
  tokens = []
  stack = [top]
  until stack.empty?
    node = stack.pop
    if node.nil?
      tokens << nil
      next
    end
    tokens << node.val
    stack.push(node.right, node.left)
  end
  tokens
end

# @param {TreeNode} root
# @param {TreeNode} sub_root
# @return {Boolean}
def is_subtree(root, sub_root)
  text = preorder_sequence(root)
  pattern = preorder_sequence(sub_root)
  # fail[i]: longest proper prefix of pattern[0..i] that is also a suffix of it.
  fail = Array.new(pattern.size, 0)
  k = 0
  (1...pattern.size).each do |i|
    k = fail[k - 1] while k.positive? && pattern[i] != pattern[k]
    k += 1 if pattern[i] == pattern[k]
    fail[i] = k
  end
  k = 0
  text.each do |token|
    k = fail[k - 1] while k.positive? && token != pattern[k]
    next unless token == pattern[k]

    k += 1
    return true if k == pattern.size
  end
  false
end
