/**
 * @param {number[]} inorder
 * @param {number[]} postorder
 * @return {TreeNode|null}
 */
function buildTree(inorder, postorder) {
  const position = new Map(inorder.map((value, i) => [value, i]));
  // inorder[inStart, inStart + size) and postorder[postStart, postStart + size) describe one subtree;
  // its root is the last value of its postorder part.
  const build = (inStart, postStart, size) => {
    if (size === 0) return null;
    const value = postorder[postStart + size - 1];
    const leftSize = position.get(value) - inStart;
    return new TreeNode(
      value,
      build(inStart, postStart, leftSize),
      build(inStart + leftSize + 1, postStart + leftSize, size - leftSize - 1),
    );
  };
  return build(0, 0, inorder.length);
}
