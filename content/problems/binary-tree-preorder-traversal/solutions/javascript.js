/**
 * @param {TreeNode|null} root
 * @return {number[]}
 */
function preorderTraversal(root) {
  const values = [];
  const visit = (node) => {
    if (node === null) return;
    values.push(node.val);
    visit(node.left);
    visit(node.right);
  };
  visit(root);
  return values;
}
