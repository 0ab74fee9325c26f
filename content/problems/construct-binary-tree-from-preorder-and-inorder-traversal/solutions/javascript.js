/**
 * @param {number[]} preorder
 * @param {number[]} inorder
 * @return {TreeNode|null}
 */
function buildTree(preorder, inorder) {
  const indexOf = new Map(inorder.map((value, i) => [value, i]));
  // The subtree whose preorder part starts at preStart and whose inorder part is inorder[inStart, inEnd).
  const build = (preStart, inStart, inEnd) => {
    if (inStart >= inEnd) return null;
    const value = preorder[preStart];
    const split = indexOf.get(value);
    const leftSize = split - inStart;
    return new TreeNode(
      value,
      build(preStart + 1, inStart, split),
      build(preStart + 1 + leftSize, split + 1, inEnd),
    );
  };
  return build(0, 0, inorder.length);
}
