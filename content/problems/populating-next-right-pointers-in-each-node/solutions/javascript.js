/**
 * @param {_Node|null} root
 * @return {_Node|null}
 */
function connect(root) {
  // A node's children are linked to each other, and its right child to the left child of the
  // node's own right neighbour, which the call on the level above has already set.
  const link = (node) => {
    if (!node || !node.left) return;
    node.left.next = node.right;
    node.right.next = node.next ? node.next.left : null;
    link(node.left);
    link(node.right);
  };
  link(root);
  return root;
}
