/**
 * @param {number[]} preorder
 * @param {number[]} inorder
 * @return {TreeNode|null}
 */
function buildTree(preorder, inorder) {
  const indexOf = new Map(inorder.map((value, i) => [value, i]));
  // Pending subtrees: the one whose preorder part starts at preStart and whose inorder part is
  // inorder[inStart, inEnd), and the side of `parent` it hangs on. A work list instead of recursion,
  // so a chain of 3000 nodes is fine.
  const holder = new TreeNode(0);
  const work = [[0, 0, inorder.length, holder, "left"]];
  while (work.length > 0) {
    const [preStart, inStart, inEnd, parent, side] = work.pop();
    if (inStart >= inEnd) continue;
    const node = new TreeNode(preorder[preStart]);
    parent[side] = node;
    const split = indexOf.get(node.val);
    const leftSize = split - inStart;
    work.push([preStart + 1, inStart, split, node, "left"]);
    work.push([preStart + 1 + leftSize, split + 1, inEnd, node, "right"]);
  }
  return holder.left;
}
