/**
 * @param {null|boolean|number|string|Array|Object} o1
 * @param {null|boolean|number|string|Array|Object} o2
 * @return {boolean}
 */
function areDeeplyEqual(o1, o2) {
  if (o1 === o2) return true;
  // Different primitives, or a primitive against a container (null is an object to typeof, so check it too).
  if (o1 === null || o2 === null || typeof o1 !== "object" || typeof o2 !== "object") return false;
  if (Array.isArray(o1) !== Array.isArray(o2)) return false;

  // Arrays are compared through the same key walk: their keys are the indices.
  const keys1 = Object.keys(o1);
  const keys2 = Object.keys(o2);
  if (keys1.length !== keys2.length) return false;
  for (const key of keys1) {
    if (!Object.prototype.hasOwnProperty.call(o2, key)) return false;
    if (!areDeeplyEqual(o1[key], o2[key])) return false;
  }
  return true;
}
