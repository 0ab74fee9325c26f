/**
 * @param {null|boolean|number|string|Array|Object} o1
 * @param {null|boolean|number|string|Array|Object} o2
 * @return {boolean}
 */
function areDeeplyEqual(o1, o2) {
  // Pairs of values still to compare; an explicit stack instead of recursion, so nesting depth costs no call frames.
  const pending = [[o1, o2]];
  while (pending.length > 0) {
    const [a, b] = pending.pop();
    if (a === b) continue;
    // Different primitives, or a primitive against a container (null is an object to typeof, so check it too).
    if (a === null || b === null || typeof a !== "object" || typeof b !== "object") return false;
    if (Array.isArray(a) !== Array.isArray(b)) return false;

    // Arrays are compared through the same key walk: their keys are the indices.
    const keysA = Object.keys(a);
    const keysB = Object.keys(b);
    if (keysA.length !== keysB.length) return false;
    for (const key of keysA) {
      if (!Object.prototype.hasOwnProperty.call(b, key)) return false;
      pending.push([a[key], b[key]]);
    }
  }
  return true;
}
