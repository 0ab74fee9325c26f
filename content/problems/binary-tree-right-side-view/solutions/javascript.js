/**
 * @param {TreeNode|null} root
 * @return {number[]}
 */
function rightSideView(root) {
  const view = [];
  // Visiting right before left, the first node reached at each depth is the visible one.
  const visit = (node, depth) => {
    if (node === null) return;
    if (depth === view.length) view.push(node.val);
    visit(node.right, depth + 1);
    visit(node.left, depth + 1);
  };
  visit(root, 0);
  return view;
}
