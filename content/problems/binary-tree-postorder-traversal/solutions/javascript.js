/**
 * @param {TreeNode|null} root
 * @return {number[]}
 */
function postorderTraversal(root) {
  // Node, right, left with a stack is postorder read backwards.
  const reversed = [];
  const stack = root === null ? [] : [root];
  while (stack.length > 0) {
    const node = stack.pop();
    reversed.push(node.val);
    if (node.left !== null) stack.push(node.left);
    if (node.right !== null) stack.push(node.right);
  }
  return reversed.reverse();
}
