/**
 * @param {TreeNode} root
 * @return {number}
 */
function findBottomLeftValue(root) {
  // Level by level; the first node of the last non-empty level is the answer. No recursion, so a
  // chain of 10^4 nodes is fine.
  let level = [root];
  for (;;) {
    const next = [];
    for (const node of level) {
      if (node.left !== null) next.push(node.left);
      if (node.right !== null) next.push(node.right);
    }
    if (next.length === 0) return level[0].val;
    level = next;
  }
}
