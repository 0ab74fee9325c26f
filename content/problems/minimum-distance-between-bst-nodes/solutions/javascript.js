/**
 * @param {TreeNode} root
 * @return {number}
 */
function minDiffInBST(root) {
  const sorted = [];
  const inorder = (node) => {
    if (node === null) return;
    inorder(node.left);
    sorted.push(node.val);
    inorder(node.right);
  };
  inorder(root);
  let smallest = Infinity;
  for (let i = 1; i < sorted.length; i++) smallest = Math.min(smallest, sorted[i] - sorted[i - 1]);
  return smallest;
}
