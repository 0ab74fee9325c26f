/**
 * @param {TreeNode} root
 * @param {number} k
 * @return {number}
 */
function kthSmallest(root, k) {
  // Inorder with an explicit stack of the ancestors still to be visited: after the left spine of a
  // subtree is stacked, the top is the next smallest value. Stops at the k-th value, so it takes
  // O(h + k) steps and no recursion.
  const pending = [];
  const stackLeftSpine = (node) => {
    for (; node !== null; node = node.left) pending.push(node);
  };
  stackLeftSpine(root);
  for (let seen = 1; ; seen++) {
    const node = pending.pop();
    if (seen === k) return node.val;
    stackLeftSpine(node.right);
  }
}
