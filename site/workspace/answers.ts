// Whether a returned value is an acceptable answer. Values arrive already in their JSON encoding (a tree as its
// level-order array, a list as its values), so every comparison here works on plain JSON.
import type { JsonValue } from "../runner/protocol.ts";
import type { CompareMode } from "../catalogue/runnable.ts";

/** Absolute, never relative: the answers that carry fractions are small numbers. */
export const FLOAT_TOLERANCE = 0.00001;

const isObject = (v: JsonValue): v is { [key: string]: JsonValue } => typeof v === "object" && v !== null && !Array.isArray(v);

/** Structural equality; numbers agree within the tolerance, key order of objects does not count. */
export function deepEqual(a: JsonValue, b: JsonValue): boolean {
  if (typeof a === "number" && typeof b === "number") return a === b || Math.abs(a - b) <= FLOAT_TOLERANCE;
  if (Array.isArray(a) || Array.isArray(b)) {
    return Array.isArray(a) && Array.isArray(b) && a.length === b.length && a.every((x, i) => deepEqual(x, b[i]));
  }
  if (isObject(a) && isObject(b)) {
    const keys = Object.keys(a);
    return keys.length === Object.keys(b).length && keys.every((k) => Object.hasOwn(b, k) && deepEqual(a[k], b[k]));
  }
  return a === b;
}

function byJsonText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

/**
 * The order-insensitive form of a value: an array sorted by the compact JSON text of its elements (so "10"
 * sorts before "9"); the deep form sorts nested arrays first. Objects are not entered. The input is left alone.
 */
export function sortForCompare(value: JsonValue, deep: boolean): JsonValue {
  if (!Array.isArray(value)) return value;
  const elements = deep ? value.map((v) => sortForCompare(v, true)) : [...value];
  return elements
    .map((v) => ({ v, text: JSON.stringify(v) }))
    .sort((x, y) => byJsonText(x.text, y.text))
    .map((e) => e.v);
}

/** Whether `actual` answers `expected` under the problem's mode; an absent value matches nothing. */
export function answersMatch(actual: JsonValue | undefined, expected: JsonValue, mode: CompareMode): boolean {
  if (actual === undefined) return false;
  if (mode === "exact") return deepEqual(actual, expected);
  const deep = mode === "unordered-deep";
  return deepEqual(sortForCompare(actual, deep), sortForCompare(expected, deep));
}
