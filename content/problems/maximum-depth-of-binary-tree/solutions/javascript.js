/**
 * @param {TreeNode|null} root
 * @return {number}
 */
function maxDepth(root) {
  // Count the levels breadth-first; this needs no recursion even on a very deep tree.
  let depth = 0;
  let level = root === null ? [] : [root];
  while (level.length > 0) {
    depth++;
    const next = [];
    for (const node of level) {
      if (node.left !== null) next.push(node.left);
      if (node.right !== null) next.push(node.right);
    }
    level = next;
  }
  return depth;
}
