import { describe, expect, it, vi } from "vitest";
import type { SyntheticEvent } from "react";
import { mergeProps, parseStyle, toReactProps, withoutCallerOwned } from "./props.ts";

describe("mergeProps", () => {
  it("lets later values win, joins classes and merges styles", () => {
    expect(
      mergeProps({ role: "button", className: "a", style: { top: 0, left: 1 } }, { role: "radio", className: "b", style: { left: 2 } }),
    ).toEqual({ role: "radio", className: "a b", style: { top: 0, left: 2 } });
  });

  it("chains handlers: the later first, the earlier only when the default was not prevented", () => {
    const calls: string[] = [];
    const slot = vi.fn(() => calls.push("slot"));
    const merged = mergeProps({ onClick: slot }, { onClick: (e: SyntheticEvent) => (calls.push("caller"), e.preventDefault()) });
    let prevented = false;
    (merged.onClick as (e: unknown) => void)({ get defaultPrevented() { return prevented; }, preventDefault: () => (prevented = true) });
    expect(calls).toEqual(["caller"]);
    const merged2 = mergeProps({ onClick: slot }, { onClick: () => calls.push("caller") });
    (merged2.onClick as (e: unknown) => void)({ defaultPrevented: false });
    expect(calls).toEqual(["caller", "caller", "slot"]);
  });

  it("combines refs", () => {
    const a = { current: null as unknown };
    const b = vi.fn();
    (mergeProps({ ref: a }, { ref: b }).ref as (n: unknown) => void)("node");
    expect(a.current).toBe("node");
    expect(b).toHaveBeenCalledWith("node");
  });
});

describe("toReactProps", () => {
  it("renames, flags and parses as React expects", () => {
    expect(
      toReactProps({
        class: "x",
        for: "id",
        tabindex: "-1",
        checked: "",
        hidden: "",
        name: undefined,
        style: "position:absolute;clip-path:inset(50%);--glass-tint:red",
      }),
    ).toEqual({
      className: "x",
      htmlFor: "id",
      tabIndex: "-1",
      defaultChecked: true,
      hidden: true,
      style: { position: "absolute", clipPath: "inset(50%)", "--glass-tint": "red" },
    });
  });

  it("parses a style text once", () => {
    expect(parseStyle("opacity:0")).toBe(parseStyle("opacity:0"));
  });

  it("keeps the caller's accessible name over the slot's", () => {
    expect(withoutCallerOwned({ role: "radio", "aria-label": "slot" }, { "aria-label": "caller", role: "button" })).toEqual({ role: "radio" });
  });
});
