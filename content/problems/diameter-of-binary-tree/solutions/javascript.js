/**
 * @param {TreeNode|null} root
 * @return {number}
 */
function diameterOfBinaryTree(root) {
  let longest = 0;
  // Depth of a subtree in nodes; the path that turns at a node joins its two depths.
  const depth = (node) => {
    if (node === null) return 0;
    const left = depth(node.left);
    const right = depth(node.right);
    longest = Math.max(longest, left + right);
    return Math.max(left, right) + 1;
  };
  depth(root);
  return longest;
}
