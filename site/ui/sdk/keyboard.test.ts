import { describe, expect, it } from "vitest";
import { chooseStop, keyIntent, stepIndex, type KeyIntent } from "./keyboard.ts";

const press = (key: string, mods: Partial<Record<"altKey" | "ctrlKey" | "metaKey" | "shiftKey", boolean>> = {}) => ({
  key,
  altKey: false,
  ctrlKey: false,
  metaKey: false,
  shiftKey: false,
  ...mods,
});

describe("segmented control keyboard model", () => {
  const next: KeyIntent = { kind: "move", step: 1 };
  const previous: KeyIntent = { kind: "move", step: -1 };
  const none: KeyIntent = { kind: "none" };
  it.each<[string, ReturnType<typeof press>, boolean, KeyIntent]>([
    ["ArrowRight", press("ArrowRight"), false, next],
    ["ArrowDown", press("ArrowDown"), false, next],
    ["ArrowLeft", press("ArrowLeft"), false, previous],
    ["ArrowUp", press("ArrowUp"), false, previous],
    ["ArrowLeft right to left", press("ArrowLeft"), true, next],
    ["ArrowRight right to left", press("ArrowRight"), true, previous],
    ["ArrowDown right to left", press("ArrowDown"), true, next],
    ["Enter", press("Enter"), false, { kind: "prevent" }],
    ["Space (the click selects)", press(" "), false, none],
    ["Home", press("Home"), false, none],
    ["End", press("End"), false, none],
    ["Tab", press("Tab"), false, none],
    ["Shift+ArrowRight", press("ArrowRight", { shiftKey: true }), false, none],
    ["Ctrl+ArrowRight", press("ArrowRight", { ctrlKey: true }), false, none],
    ["Alt+ArrowLeft", press("ArrowLeft", { altKey: true }), false, none],
    ["Meta+Enter", press("Enter", { metaKey: true }), false, none],
    ["Shift+Enter", press("Enter", { shiftKey: true }), false, { kind: "prevent" }],
  ])("%s", (_, key, rtl, intent) => {
    expect(keyIntent(key, rtl)).toEqual(intent);
  });

  it.each([
    [2, 1, 3, 0],
    [0, -1, 3, 2],
    [1, 1, 3, 2],
    [0, 1, 1, 0],
    [0, -1, 1, 0],
  ])("from %i by %i of %i is %i", (index, step, count, target) => {
    expect(stepIndex(index, step, count)).toBe(target);
  });
});

describe("tab stop", () => {
  const option = (key: string, selected = false, enabled = true) => ({ key, selected, enabled, focusable: true });
  it.each<[string, ReturnType<typeof option>[], string | undefined]>([
    ["the selected option", [option("a"), option("b", true)], "b"],
    ["the first enabled one when none is selected", [option("a", false, false), option("b"), option("c")], "b"],
    ["a disabled selected option is passed over", [option("a"), option("b", true, false)], "a"],
    ["the first focusable one when all are disabled", [option("a", false, false), option("b", true, false)], "a"],
    ["none without options", [], undefined],
  ])("%s", (_, options, stop) => {
    expect(chooseStop(options)).toBe(stop);
  });
});
