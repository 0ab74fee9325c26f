/**
 * @param {_Node|null} node
 * @return {_Node|null}
 */
function cloneGraph(node) {
  const copies = new Map();
  // Create a node's copy before visiting its neighbours, so a cycle back to it finds the copy.
  const copy = (original) => {
    if (copies.has(original)) return copies.get(original);
    const clone = new _Node(original.val, []);
    copies.set(original, clone);
    for (const neighbour of original.neighbors) clone.neighbors.push(copy(neighbour));
    return clone;
  };
  return node === null ? null : copy(node);
}
