/**
 * @param {TreeNode} root
 * @return {number}
 */
function widthOfBinaryTree(root) {
  let widest = 0;
  let level = [[root, 0]];
  while (level.length > 0) {
    // Positions are counted from the level's first node, so they stay small even in a deep tree.
    const first = level[0][1];
    widest = Math.max(widest, level[level.length - 1][1] - first + 1);
    const next = [];
    for (const [node, position] of level) {
      const p = position - first;
      if (node.left !== null) next.push([node.left, 2 * p]);
      if (node.right !== null) next.push([node.right, 2 * p + 1]);
    }
    level = next;
  }
  return widest;
}
