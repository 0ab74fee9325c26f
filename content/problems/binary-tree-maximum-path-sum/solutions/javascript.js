/**
 * @param {TreeNode} root
 * @return {number}
 */
function maxPathSum(root) {
  // Children before parents: a breadth-first order read backwards.
  const order = [root];
  for (let i = 0; i < order.length; i++) {
    if (order[i].left !== null) order.push(order[i].left);
    if (order[i].right !== null) order.push(order[i].right);
  }
  const downward = new Map(); // node -> best sum of a path from it downwards (at least the node itself)
  let best = -Infinity;
  for (let i = order.length - 1; i >= 0; i--) {
    const node = order[i];
    const left = Math.max(0, node.left === null ? 0 : downward.get(node.left));
    const right = Math.max(0, node.right === null ? 0 : downward.get(node.right));
    best = Math.max(best, node.val + left + right);
    downward.set(node, node.val + Math.max(left, right));
  }
  return best;
}
