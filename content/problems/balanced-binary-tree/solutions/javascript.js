/**
 * @param {TreeNode|null} root
 * @return {boolean}
 */
function isBalanced(root) {
  let balanced = true;
  const height = (node) => {
    if (node === null || !balanced) return 0;
    const left = height(node.left);
    const right = height(node.right);
    if (Math.abs(left - right) > 1) balanced = false;
    return 1 + Math.max(left, right);
  };
  height(root);
  return balanced;
}
