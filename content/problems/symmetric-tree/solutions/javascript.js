/**
 * @param {TreeNode|null} root
 * @return {boolean}
 */
function isSymmetric(root) {
  if (root === null) return true;
  const queue = [root.left, root.right];
  for (let i = 0; i < queue.length; i += 2) {
    const a = queue[i];
    const b = queue[i + 1];
    if (a === null && b === null) continue;
    if (a === null || b === null || a.val !== b.val) return false;
    queue.push(a.left, b.right, a.right, b.left);
  }
  return true;
}
