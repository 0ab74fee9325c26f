/**
 * @param {number} n
 * @return {Array<TreeNode|null>}
 */
function allPossibleFBT(n) {
  const memo = new Map();
  const build = (size) => {
    if (size % 2 === 0) return [];
    if (size === 1) return [new TreeNode(0)];
    if (memo.has(size)) return memo.get(size);
    const result = [];
    for (let leftSize = 1; leftSize < size - 1; leftSize += 2) {
      for (const left of build(leftSize)) {
        for (const right of build(size - 1 - leftSize)) result.push(new TreeNode(0, left, right));
      }
    }
    memo.set(size, result);
    return result;
  };
  return build(n);
}
