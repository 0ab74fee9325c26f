/**
 * @param {TreeNode|null} root
 * @return {boolean}
 */
function isValidBST(root) {
  // An inorder walk of a valid search tree meets the values in strictly increasing order.
  const stack = [];
  let previous = -Infinity;
  let node = root;
  while (node !== null || stack.length > 0) {
    while (node !== null) {
      stack.push(node);
      node = node.left;
    }
    node = stack.pop();
    if (node.val <= previous) return false;
    previous = node.val;
    node = node.right;
  }
  return true;
}
