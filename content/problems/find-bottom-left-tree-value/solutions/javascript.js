/**
 * @param {TreeNode} root
 * @return {number}
 */
function findBottomLeftValue(root) {
  let bestDepth = -1;
  let value = root.val;
  // Left before right, so the first node met at a new depth is that level's leftmost one.
  const visit = (node, depth) => {
    if (node === null) return;
    if (depth > bestDepth) {
      bestDepth = depth;
      value = node.val;
    }
    visit(node.left, depth + 1);
    visit(node.right, depth + 1);
  };
  visit(root, 0);
  return value;
}
