/**
 * @param {TreeNode} root
 * @param {TreeNode} p
 * @param {TreeNode} q
 * @return {TreeNode}
 */
function lowestCommonAncestor(root, p, q) {
  const low = Math.min(p.val, q.val);
  const high = Math.max(p.val, q.val);
  let node = root;
  // While both values lie in one subtree, the split point is further down that side.
  for (;;) {
    if (high < node.val) node = node.left;
    else if (low > node.val) node = node.right;
    else return node;
  }
}
