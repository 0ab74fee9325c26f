import { describe, expect, it, vi } from "vitest";
import { affectedValues, createStore } from "./store.ts";

describe("state record", () => {
  it("notifies nobody for equal values, arrays with the same elements included", () => {
    const store = createStore({ value: "a", exiting: ["x"] as string[] });
    const listener = vi.fn();
    store.subscribe(listener);
    expect(store.set({ value: "a", exiting: ["x"] })).toBe(false);
    expect(listener).not.toHaveBeenCalled();
  });

  it("wakes a selective subscriber only for the values it selects", () => {
    const store = createStore({ value: "a" as string | null, stop: "a" as string | null, other: 0 });
    const onA = vi.fn();
    const onC = vi.fn();
    const ignoring = vi.fn();
    store.subscribe(onA, { value: ["a", null], stop: ["a", null] });
    store.subscribe(onC, { value: ["c", null], stop: ["c", null] });
    store.subscribe(ignoring, { value: [], stop: [] });
    store.set({ value: "b", stop: "b" });
    expect(onA).toHaveBeenCalledTimes(1);
    expect(onC).not.toHaveBeenCalled();
    expect(ignoring).not.toHaveBeenCalled();
    // a key outside the selection always reaches it
    store.set({ other: 1 });
    expect(onC).toHaveBeenCalledTimes(1);
    expect(ignoring).toHaveBeenCalledTimes(1);
  });

  it.each<[unknown, unknown, unknown[]]>([
    ["a", "b", ["a", "b"]],
    [null, "b", [null, "b"]],
    [["a", "b", "c"], ["a", "x", "c"], ["b", "x"]],
    [["a"], ["a", "b"], ["b"]],
    [{ a: 1, b: 2 }, { a: 1, b: 3, c: 0 }, ["b", "c"]],
  ])("a change from %j to %j touches %j", (before, after, touched) => {
    expect(affectedValues(before, after)).toEqual(touched);
  });
});
