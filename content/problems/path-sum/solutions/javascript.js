/**
 * @param {TreeNode|null} root
 * @param {number} targetSum
 * @return {boolean}
 */
function hasPathSum(root, targetSum) {
  // Each stack entry carries a node and the sum of the path from the root to it.
  const stack = root === null ? [] : [[root, root.val]];
  while (stack.length > 0) {
    const [node, sum] = stack.pop();
    if (node.left === null && node.right === null && sum === targetSum) return true;
    if (node.left !== null) stack.push([node.left, sum + node.left.val]);
    if (node.right !== null) stack.push([node.right, sum + node.right.val]);
  }
  return false;
}
