/**
 * @param {TreeNode|null} root
 * @return {Array<TreeNode|null>}
 */
function findDuplicateSubtrees(root) {
  // Number every distinct subtree shape: a subtree is identified by its value and its children's
  // numbers, which keeps the keys short however deep the tree is.
  const idOf = new Map();
  const copies = new Map();
  const result = [];
  const id = (node) => {
    if (node === null) return 0;
    const key = `${node.val}:${id(node.left)}:${id(node.right)}`;
    if (!idOf.has(key)) idOf.set(key, idOf.size + 1);
    const shape = idOf.get(key);
    const seen = (copies.get(shape) ?? 0) + 1;
    copies.set(shape, seen);
    if (seen === 2) result.push(node);
    return shape;
  };
  id(root);
  return result;
}
