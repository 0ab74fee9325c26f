/**
 * @param {TreeNode} root
 * @return {number}
 */
function goodNodes(root) {
  const count = (node, highest) => {
    if (node === null) return 0;
    const good = node.val >= highest ? 1 : 0;
    const next = Math.max(highest, node.val);
    return good + count(node.left, next) + count(node.right, next);
  };
  return count(root, -Infinity);
}
