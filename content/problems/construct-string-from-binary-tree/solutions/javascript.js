/**
 * @param {TreeNode|null} root
 * @return {string}
 */
function tree2str(root) {
  if (root === null) return "";
  const left = tree2str(root.left);
  const right = tree2str(root.right);
  if (root.right !== null) return `${root.val}(${left})(${right})`;
  if (root.left !== null) return `${root.val}(${left})`;
  return String(root.val);
}
