type JSONValue = null | boolean | number | string | JSONValue[] | { [key: string]: JSONValue };

function areDeeplyEqual(o1: JSONValue, o2: JSONValue): boolean {
  if (typeof o1 !== "object" || typeof o2 !== "object" || o1 === null || o2 === null) {
    return o1 === o2;
  }
  if (Array.isArray(o1) || Array.isArray(o2)) {
    if (!Array.isArray(o1) || !Array.isArray(o2) || o1.length !== o2.length) return false;
    return o1.every((item, i) => areDeeplyEqual(item, o2[i]));
  }
  const keys = Object.keys(o1);
  if (keys.length !== Object.keys(o2).length) return false;
  return keys.every((key) => Object.prototype.hasOwnProperty.call(o2, key) && areDeeplyEqual(o1[key], o2[key]));
}
