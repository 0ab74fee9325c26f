/**
 * @param {TreeNode|null} root
 * @param {number} val
 * @return {TreeNode|null}
 */
function insertIntoBST(root, val) {
  const leaf = new TreeNode(val);
  if (root === null) return leaf;
  // Follow the search path down to the empty spot where val belongs.
  let parent = root;
  for (;;) {
    const side = val < parent.val ? "left" : "right";
    if (parent[side] === null) {
      parent[side] = leaf;
      return root;
    }
    parent = parent[side];
  }
}
