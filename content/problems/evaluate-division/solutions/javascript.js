/**
 * @param {string[][]} equations
 * @param {number[]} values
 * @param {string[][]} queries
 * @return {number[]}
 */
function calcEquation(equations, values, queries) {
  // Weighted union-find: weight.get(x) is x / root of x's group.
  const parent = new Map();
  const weight = new Map();
  const find = (x) => {
    if (parent.get(x) === x) return x;
    const root = find(parent.get(x));
    weight.set(x, weight.get(x) * weight.get(parent.get(x)));
    parent.set(x, root);
    return root;
  };
  const add = (x) => {
    if (!parent.has(x)) {
      parent.set(x, x);
      weight.set(x, 1);
    }
  };
  equations.forEach(([a, b], i) => {
    add(a);
    add(b);
    const rootA = find(a);
    const rootB = find(b);
    if (rootA === rootB) return;
    // a / b = values[i], so rootA / rootB = values[i] * (b / rootB) / (a / rootA).
    parent.set(rootA, rootB);
    weight.set(rootA, (values[i] * weight.get(b)) / weight.get(a));
  });
  return queries.map(([c, d]) => {
    if (!parent.has(c) || !parent.has(d) || find(c) !== find(d)) return -1;
    return weight.get(c) / weight.get(d);
  });
}
