import { describe, expect, it } from "vitest";
import type { JsonValue } from "../runner/protocol.ts";
import type { CompareMode } from "../catalogue/runnable.ts";
import { answersMatch, deepEqual, sortForCompare } from "./answers.ts";

describe("deepEqual", () => {
  it.each<[JsonValue, JsonValue, boolean]>([
    [1, 1.000001, true],
    [1, 1.0001, false],
    [0.30000000000000004, 0.3, true],
    [1000000000, 1000000001, false],
    [3, 3.0, true],
    [-0.000004, 0.000004, true],
    [1, "1", false],
    [true, 1, false],
    [null, [], false],
    [[], {}, false],
    [null, null, true],
    ["a", "a", true],
    [[1, [2, 2.000001]], [1, [2, 2]], true],
    [[1, 2], [1, 2, 3], false],
    [{ a: 1, b: 2 }, { b: 2, a: 1 }, true],
    [{ a: 1 }, { a: 1, b: null }, false],
    [{ a: 1, b: null }, { a: 1, c: null }, false],
    [{ a: [1] }, { a: [1.000001] }, true],
  ])("%j and %j: %s", (a, b, equal) => {
    expect(deepEqual(a, b)).toBe(equal);
    expect(deepEqual(b, a)).toBe(equal);
  });
});

describe("sortForCompare", () => {
  it("orders by JSON text, so 10 comes before 9 and texts sort by code unit", () => {
    expect(sortForCompare([9, 10, 1], false)).toEqual([1, 10, 9]);
    expect(sortForCompare(["b", "B", "a"], false)).toEqual(["B", "a", "b"]);
    expect(sortForCompare([[2], [10], null], false)).toEqual([[10], [2], null]);
  });

  it("sorts nested arrays only in the deep form, and never its input", () => {
    const input: JsonValue = [[3, 1], [2]];
    expect(sortForCompare(input, false)).toEqual([[2], [3, 1]]);
    expect(sortForCompare(input, true)).toEqual([[1, 3], [2]]);
    expect(input).toEqual([[3, 1], [2]]);
  });

  it("leaves values that are not arrays, objects included, as they are", () => {
    const object = { b: [2, 1] };
    expect(sortForCompare(object, true)).toBe(object);
    expect(sortForCompare(5, true)).toBe(5);
  });
});

describe("answersMatch", () => {
  it.each<[JsonValue | undefined, JsonValue, CompareMode, boolean]>([
    [[0, 1], [1, 0], "exact", false],
    [[0, 1], [1, 0], "unordered", true],
    [[[1, 2], [3]], [[3], [2, 1]], "unordered", false],
    [[[1, 2], [3]], [[3], [2, 1]], "unordered-deep", true],
    // a swapped pair inside a group of groups
    [[["eat", "tea"], ["bat"]], [["bat"], ["tea", "eat"]], "unordered-deep", true],
    [[9, 10], [10, 9], "unordered", true],
    [[1, 1, 2], [1, 2, 2], "unordered", false],
    [[1, 2], [1, 2, 2], "unordered", false],
    [[1, 2], [1, 2, 2], "unordered-deep", false],
    // not an array: as "exact"
    [3, 3.000001, "unordered", true],
    ["ab", "ba", "unordered-deep", false],
    [1.5, 1.500001, "exact", true],
    [undefined, null, "exact", false],
    [undefined, [], "unordered", false],
    [null, null, "exact", true],
  ])("%j against %j (%s): %s", (actual, expected, mode, match) => {
    expect(answersMatch(actual, expected, mode)).toBe(match);
  });

  it("decides the order on exact texts before the tolerance applies", () => {
    expect(answersMatch([1.000001, 1.5], [1.5, 1], "unordered")).toBe(true);
    // 1e-7 is within the tolerance of 0 but its text sorts after "10", so the pairs no longer line up.
    expect(answersMatch([1e-7, 10], [10, 0], "unordered")).toBe(false);
  });
});
