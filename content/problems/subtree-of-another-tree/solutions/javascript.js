/**
 * @param {TreeNode|null} root
 * @param {TreeNode|null} subRoot
 * @return {boolean}
 */
function isSubtree(root, subRoot) {
  // Serialise both trees in preorder with markers for missing children; the subtree question then
  // becomes a substring question. The commas keep "2" from matching inside "12". An explicit stack
  // instead of recursion, since either tree may be a long chain.
  const serialise = (top) => {
    const parts = [];
    const stack = [top];
    while (stack.length > 0) {
      const node = stack.pop();
      if (node === null) {
        parts.push(",#");
        continue;
      }
      parts.push(`,${node.val}`);
      stack.push(node.right, node.left);
    }
    return parts.join("");
  };
  return serialise(root).includes(serialise(subRoot));
}
