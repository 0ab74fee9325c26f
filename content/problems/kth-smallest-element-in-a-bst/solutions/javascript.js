/**
 * @param {TreeNode} root
 * @param {number} k
 * @return {number}
 */
function kthSmallest(root, k) {
  let seen = 0;
  let answer = -1;
  const inorder = (node) => {
    if (node === null || seen >= k) return;
    inorder(node.left);
    seen++;
    if (seen === k) answer = node.val;
    inorder(node.right);
  };
  inorder(root);
  return answer;
}
