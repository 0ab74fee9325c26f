/**
 * @param {TreeNode} root
 * @return {number}
 */
function goodNodes(root) {
  // Breadth-first, each node carrying the highest value on the path above it; no recursion, so a
  // chain of 10^5 nodes is fine.
  let good = 0;
  const queue = [[root, -Infinity]];
  for (let i = 0; i < queue.length; i++) {
    const [node, highest] = queue[i];
    if (node.val >= highest) good++;
    const next = Math.max(highest, node.val);
    if (node.left !== null) queue.push([node.left, next]);
    if (node.right !== null) queue.push([node.right, next]);
  }
  return good;
}
