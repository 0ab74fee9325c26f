/**
 * @param {TreeNode|null} root
 * @return {number[]}
 */
function inorderTraversal(root) {
  const values = [];
  const visit = (node) => {
    if (node === null) return;
    visit(node.left);
    values.push(node.val);
    visit(node.right);
  };
  visit(root);
  return values;
}
