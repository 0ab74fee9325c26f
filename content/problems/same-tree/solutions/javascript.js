/**
 * @param {TreeNode|null} p
 * @param {TreeNode|null} q
 * @return {boolean}
 */
function isSameTree(p, q) {
  // Walk both trees together, comparing the nodes pair by pair.
  const pairs = [[p, q]];
  while (pairs.length > 0) {
    const [a, b] = pairs.pop();
    if (a === null && b === null) continue;
    if (a === null || b === null || a.val !== b.val) return false;
    pairs.push([a.left, b.left], [a.right, b.right]);
  }
  return true;
}
