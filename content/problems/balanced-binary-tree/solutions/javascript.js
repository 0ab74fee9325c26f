/**
 * @param {TreeNode|null} root
 * @return {boolean}
 */
function isBalanced(root) {
  if (root === null) return true;
  // Breadth-first order read backwards visits every child before its parent, without recursion.
  const order = [root];
  for (let i = 0; i < order.length; i++) {
    if (order[i].left !== null) order.push(order[i].left);
    if (order[i].right !== null) order.push(order[i].right);
  }
  const height = new Map([[null, 0]]);
  for (let i = order.length - 1; i >= 0; i--) {
    const node = order[i];
    const left = height.get(node.left);
    const right = height.get(node.right);
    if (Math.abs(left - right) > 1) return false;
    height.set(node, 1 + Math.max(left, right));
  }
  return true;
}
