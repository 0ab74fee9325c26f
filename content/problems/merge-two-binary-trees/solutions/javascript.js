/**
 * @param {TreeNode|null} root1
 * @param {TreeNode|null} root2
 * @return {TreeNode|null}
 */
function mergeTrees(root1, root2) {
  // Merge root2 into root1 in place; where root1 has no node, root2's subtree is hooked in whole.
  if (root1 === null) return root2;
  if (root2 === null) return root1;
  root1.val += root2.val;
  root1.left = mergeTrees(root1.left, root2.left);
  root1.right = mergeTrees(root1.right, root2.right);
  return root1;
}
