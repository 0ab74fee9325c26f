/**
 * @param {TreeNode|null} root
 * @param {TreeNode|null} subRoot
 * @return {boolean}
 */
function isSubtree(root, subRoot) {
  // Serialise both trees in preorder with markers for missing children; the subtree question then
  // becomes a substring question. The commas keep "2" from matching inside "12".
  const serialise = (node) => (node === null ? ",#" : `,${node.val}${serialise(node.left)}${serialise(node.right)}`);
  return serialise(root).includes(serialise(subRoot));
}
