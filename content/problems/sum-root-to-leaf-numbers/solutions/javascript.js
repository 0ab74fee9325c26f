/**
 * @param {TreeNode|null} root
 * @return {number}
 */
function sumNumbers(root) {
  let sum = 0;
  const stack = root === null ? [] : [[root, root.val]];
  while (stack.length > 0) {
    const [node, number] = stack.pop();
    if (node.left === null && node.right === null) sum += number;
    if (node.left !== null) stack.push([node.left, number * 10 + node.left.val]);
    if (node.right !== null) stack.push([node.right, number * 10 + node.right.val]);
  }
  return sum;
}
