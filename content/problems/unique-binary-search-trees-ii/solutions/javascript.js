/**
 * @param {number} n
 * @return {Array<TreeNode|null>}
 */
function generateTrees(n) {
  // Every tree on lo..hi picks a root and combines any left tree with any right tree.
  // Subtrees are shared between the results, which the task allows.
  const memo = new Map();
  const build = (lo, hi) => {
    if (lo > hi) return [null];
    const key = `${lo},${hi}`;
    if (memo.has(key)) return memo.get(key);
    const all = [];
    for (let root = lo; root <= hi; root++) {
      const lefts = build(lo, root - 1);
      const rights = build(root + 1, hi);
      for (const left of lefts) for (const right of rights) all.push(new TreeNode(root, left, right));
    }
    memo.set(key, all);
    return all;
  };
  return build(1, n);
}
