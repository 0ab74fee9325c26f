/**
 * @param {TreeNode|null} root1
 * @param {TreeNode|null} root2
 * @return {boolean}
 */
function flipEquiv(root1, root2) {
  // Bring both trees into one canonical form, the child with the smaller value (or the only child)
  // on the left, and compare the forms. Values are distinct, so the form is well defined.
  const canonical = (node) => {
    if (node === null) return "#";
    let left = node.left;
    let right = node.right;
    if (left === null || (right !== null && right.val < left.val)) [left, right] = [right, left];
    return `(${node.val} ${canonical(left)} ${canonical(right)})`;
  };
  return canonical(root1) === canonical(root2);
}
