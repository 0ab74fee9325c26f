/**
 * @param {TreeNode|null} root
 * @return {number[][]}
 */
function zigzagLevelOrder(root) {
  const levels = [];
  let queue = root === null ? [] : [root];
  while (queue.length > 0) {
    const reversed = levels.length % 2 === 1;
    const values = new Array(queue.length);
    const next = [];
    queue.forEach((node, i) => {
      // Write each value straight into its place instead of reversing afterwards.
      values[reversed ? queue.length - 1 - i : i] = node.val;
      if (node.left !== null) next.push(node.left);
      if (node.right !== null) next.push(node.right);
    });
    levels.push(values);
    queue = next;
  }
  return levels;
}
