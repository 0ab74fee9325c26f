/**
 * @param {TreeNode|null} root
 * @return {TreeNode|null}
 */
function invertTree(root) {
  // Breadth-first: each node taken from the queue swaps its own two children.
  const queue = root === null ? [] : [root];
  for (let i = 0; i < queue.length; i++) {
    const node = queue[i];
    [node.left, node.right] = [node.right, node.left];
    if (node.left !== null) queue.push(node.left);
    if (node.right !== null) queue.push(node.right);
  }
  return root;
}
