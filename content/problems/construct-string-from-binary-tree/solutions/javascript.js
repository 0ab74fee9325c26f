/**
 * @param {TreeNode|null} root
 * @return {string}
 */
function tree2str(root) {
  if (root === null) return "";
  // Each node is met twice on the stack: on entry it writes its value and opens its parts, on leaving
  // it closes them. The stack replaces recursion, as the tree may be a chain of 10^4 nodes.
  let out = "";
  const stack = [{ node: root, stage: 0 }];
  while (stack.length > 0) {
    const top = stack[stack.length - 1];
    const { node } = top;
    if (top.stage === 0) {
      out += node.val;
      top.stage = 1;
      if (node.left !== null) {
        out += "(";
        stack.push({ node: node.left, stage: 0 });
      } else if (node.right !== null) {
        out += "()"; // keeps the right child from reading as a left one
      }
    } else if (top.stage === 1) {
      if (node.left !== null) out += ")";
      top.stage = 2;
      if (node.right !== null) {
        out += "(";
        stack.push({ node: node.right, stage: 0 });
      }
    } else {
      if (node.right !== null) out += ")";
      stack.pop();
    }
  }
  return out;
}
