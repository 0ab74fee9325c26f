/**
 * @param {TreeNode|null} root
 * @return {boolean}
 */
function isCompleteTree(root) {
  // Number the positions as in a heap: root 1, children 2i and 2i + 1. Breadth-first order meets the
  // positions in increasing order, so in a complete tree the k-th node met sits at position k.
  const queue = root === null ? [] : [[root, 1]];
  for (let head = 0; head < queue.length; head++) {
    const [node, position] = queue[head];
    if (position !== head + 1) return false;
    if (node.left !== null) queue.push([node.left, 2 * position]);
    if (node.right !== null) queue.push([node.right, 2 * position + 1]);
  }
  return true;
}
