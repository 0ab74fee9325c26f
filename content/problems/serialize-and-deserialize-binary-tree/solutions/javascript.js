// Level order: the values of the nodes breadth-first, with "x" for a missing child, separated by
// blanks. Each node present gets two entries for its children, so the string can be read back
// with a queue in the same order.

/**
 * @param {TreeNode|null} root
 * @return {string}
 */
function serialize(root) {
  const out = [];
  const queue = [root];
  for (let i = 0; i < queue.length; i++) {
    const node = queue[i];
    if (node === null) {
      out.push("x");
    } else {
      out.push(String(node.val));
      queue.push(node.left, node.right);
    }
  }
  return out.join(" ");
}

/**
 * @param {string} data
 * @return {TreeNode|null}
 */
function deserialize(data) {
  const tokens = data.split(" ");
  const make = (token) => (token === "x" ? null : new TreeNode(Number(token)));
  const root = make(tokens[0]);
  const queue = root === null ? [] : [root];
  let next = 1;
  for (let i = 0; i < queue.length; i++) {
    const node = queue[i];
    node.left = make(tokens[next++]);
    node.right = make(tokens[next++]);
    if (node.left !== null) queue.push(node.left);
    if (node.right !== null) queue.push(node.right);
  }
  return root;
}
