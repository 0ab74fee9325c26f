/**
 * @param {TreeNode|null} root
 * @return {number[][]}
 */
function levelOrder(root) {
  const levels = [];
  // Depth-first with an explicit stack: each node appends its value to the level of its depth.
  // The right child goes on the stack first, so each level fills from left to right.
  const stack = root === null ? [] : [[root, 0]];
  while (stack.length > 0) {
    const [node, depth] = stack.pop();
    if (levels.length === depth) levels.push([]);
    levels[depth].push(node.val);
    if (node.right !== null) stack.push([node.right, depth + 1]);
    if (node.left !== null) stack.push([node.left, depth + 1]);
  }
  return levels;
}
