/**
 * @param {TreeNode} root
 * @param {TreeNode} p
 * @param {TreeNode} q
 * @return {TreeNode}
 */
function lowestCommonAncestor(root, p, q) {
  const low = Math.min(p.val, q.val);
  const high = Math.max(p.val, q.val);
  // Both values in one subtree: the split point lies further down that side.
  if (high < root.val) return lowestCommonAncestor(root.left, p, q);
  if (low > root.val) return lowestCommonAncestor(root.right, p, q);
  return root;
}
