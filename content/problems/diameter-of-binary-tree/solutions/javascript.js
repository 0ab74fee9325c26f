/**
 * @param {TreeNode|null} root
 * @return {number}
 */
function diameterOfBinaryTree(root) {
  // Children before parents: a breadth-first order read backwards. No recursion, so a chain of
  // 10^4 nodes is no problem.
  const order = [root];
  for (let i = 0; i < order.length; i++) {
    if (order[i].left !== null) order.push(order[i].left);
    if (order[i].right !== null) order.push(order[i].right);
  }
  // depth: nodes on the longest downward path; the path that turns at a node joins its two depths.
  const depth = new Map([[null, 0]]);
  let longest = 0;
  for (let i = order.length - 1; i >= 0; i--) {
    const node = order[i];
    const left = depth.get(node.left);
    const right = depth.get(node.right);
    longest = Math.max(longest, left + right);
    depth.set(node, Math.max(left, right) + 1);
  }
  return longest;
}
