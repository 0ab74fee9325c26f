/**
 * @param {TreeNode|null} root
 * @return {number}
 */
function rob(root) {
  // Process children before parents: breadth-first order, read backwards.
  const order = root === null ? [] : [root];
  for (let i = 0; i < order.length; i++) {
    const node = order[i];
    if (node.left !== null) order.push(node.left);
    if (node.right !== null) order.push(node.right);
  }
  const taken = new Map(); // best total of a subtree when its root is robbed
  const skipped = new Map(); // best total of a subtree when its root is left alone
  const best = (node) => (node === null ? 0 : Math.max(taken.get(node), skipped.get(node)));
  for (let i = order.length - 1; i >= 0; i--) {
    const node = order[i];
    taken.set(node, node.val + (node.left ? skipped.get(node.left) : 0) + (node.right ? skipped.get(node.right) : 0));
    skipped.set(node, best(node.left) + best(node.right));
  }
  return best(root);
}
