/**
 * @param {TreeNode|null} root
 * @return {TreeNode|null}
 */
function convertBST(root) {
  // Visit the values from largest to smallest (right subtree, node, left subtree) with a running
  // sum. An explicit stack replaces recursion, since the tree may be a chain of 10^4 nodes.
  let runningSum = 0;
  const pending = [];
  let node = root;
  while (node !== null || pending.length > 0) {
    if (node !== null) {
      pending.push(node);
      node = node.right;
    } else {
      const top = pending.pop();
      runningSum += top.val;
      top.val = runningSum;
      node = top.left;
    }
  }
  return root;
}
