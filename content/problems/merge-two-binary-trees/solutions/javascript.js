/**
 * @param {TreeNode|null} root1
 * @param {TreeNode|null} root2
 * @return {TreeNode|null}
 */
function mergeTrees(root1, root2) {
  // Merge root2 into root1 in place; where root1 has no node, root2's subtree is hooked in whole.
  // Pairs of overlapping nodes wait in a queue, so deep trees need no recursion.
  if (root1 === null) return root2;
  if (root2 === null) return root1;
  const queue = [[root1, root2]];
  for (let i = 0; i < queue.length; i++) {
    const [a, b] = queue[i];
    a.val += b.val;
    if (a.left === null) a.left = b.left;
    else if (b.left !== null) queue.push([a.left, b.left]);
    if (a.right === null) a.right = b.right;
    else if (b.right !== null) queue.push([a.right, b.right]);
  }
  return root1;
}
