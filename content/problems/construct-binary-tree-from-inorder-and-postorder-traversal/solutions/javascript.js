/**
 * @param {number[]} inorder
 * @param {number[]} postorder
 * @return {TreeNode|null}
 */
function buildTree(inorder, postorder) {
  const position = new Map(inorder.map((value, i) => [value, i]));
  // Pending subtrees: inorder[inStart, inStart + size) and postorder[postStart, postStart + size),
  // and the side of `parent` they hang on. Its root is the last value of its postorder part. A work
  // list instead of recursion, so a chain of 3000 nodes is fine.
  const holder = new TreeNode(0);
  const work = [[0, 0, inorder.length, holder, "left"]];
  while (work.length > 0) {
    const [inStart, postStart, size, parent, side] = work.pop();
    if (size === 0) continue;
    const node = new TreeNode(postorder[postStart + size - 1]);
    parent[side] = node;
    const leftSize = position.get(node.val) - inStart;
    work.push([inStart, postStart, leftSize, node, "left"]);
    work.push([inStart + leftSize + 1, postStart + leftSize, size - leftSize - 1, node, "right"]);
  }
  return holder.left;
}
