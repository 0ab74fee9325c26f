/**
 * @param {TreeNode|null} root
 * @param {number} low
 * @param {number} high
 * @return {TreeNode|null}
 */
function trimBST(root, low, high) {
  // First move the root into the range.
  while (root !== null && (root.val < low || root.val > high)) root = root.val < low ? root.right : root.left;
  if (root === null) return null;
  // Along the left edge only values that are too small can appear: skip each one by its right child.
  for (let node = root; node !== null; node = node.left) {
    while (node.left !== null && node.left.val < low) node.left = node.left.right;
  }
  // Along the right edge, symmetrically, skip the values that are too large.
  for (let node = root; node !== null; node = node.right) {
    while (node.right !== null && node.right.val > high) node.right = node.right.left;
  }
  return root;
}
