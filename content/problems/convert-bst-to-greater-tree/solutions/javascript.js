/**
 * @param {TreeNode|null} root
 * @return {TreeNode|null}
 */
function convertBST(root) {
  let runningSum = 0;
  const reverseInorder = (node) => {
    if (node === null) return;
    reverseInorder(node.right);
    runningSum += node.val;
    node.val = runningSum;
    reverseInorder(node.left);
  };
  reverseInorder(root);
  return root;
}
