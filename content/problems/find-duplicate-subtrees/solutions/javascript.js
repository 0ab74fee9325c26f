/**
 * @param {TreeNode|null} root
 * @return {Array<TreeNode|null>}
 */
function findDuplicateSubtrees(root) {
  // Number every distinct subtree shape: a subtree is identified by its value and its children's
  // numbers, which keeps the keys short however deep the tree is. Children are numbered before their
  // parents by reading a breadth-first order backwards, so no recursion is needed.
  const order = root === null ? [] : [root];
  for (let i = 0; i < order.length; i++) {
    if (order[i].left !== null) order.push(order[i].left);
    if (order[i].right !== null) order.push(order[i].right);
  }
  const idOf = new Map();
  const shapeOf = new Map([[null, 0]]);
  const copies = new Map();
  const result = [];
  for (let i = order.length - 1; i >= 0; i--) {
    const node = order[i];
    const key = `${node.val}:${shapeOf.get(node.left)}:${shapeOf.get(node.right)}`;
    if (!idOf.has(key)) idOf.set(key, idOf.size + 1);
    const shape = idOf.get(key);
    shapeOf.set(node, shape);
    const seen = (copies.get(shape) ?? 0) + 1;
    copies.set(shape, seen);
    if (seen === 2) result.push(node);
  }
  return result;
}
