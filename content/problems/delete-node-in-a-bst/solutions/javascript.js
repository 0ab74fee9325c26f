/**
 * @param {TreeNode|null} root
 * @param {number} key
 * @return {TreeNode|null}
 */
function deleteNode(root, key) {
  // Find the node and the link that points to it.
  let parent = null;
  let node = root;
  while (node !== null && node.val !== key) {
    parent = node;
    node = key < node.val ? node.left : node.right;
  }
  if (node === null) return root;

  let replacement;
  if (node.left === null) replacement = node.right;
  else if (node.right === null) replacement = node.left;
  else {
    // Unlink the smallest node of the right subtree and put it where the deleted node was.
    let before = node;
    let smallest = node.right;
    while (smallest.left !== null) {
      before = smallest;
      smallest = smallest.left;
    }
    if (before !== node) {
      before.left = smallest.right;
      smallest.right = node.right;
    }
    smallest.left = node.left;
    replacement = smallest;
  }

  if (parent === null) return replacement;
  if (parent.left === node) parent.left = replacement;
  else parent.right = replacement;
  return root;
}
