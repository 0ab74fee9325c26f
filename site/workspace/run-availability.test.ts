import { describe, expect, it } from "vitest";
import type { RunnableProblem } from "../catalogue/runnable.ts";
import { RUN_NOT_AVAILABLE, runUnavailableReason } from "./run-availability.ts";

const twoSum: RunnableProblem = {
  fn: {
    name: "twoSum",
    params: [{ name: "nums", pythonType: "List[int]", kind: "plain" }, { name: "target", pythonType: "int", kind: "plain" }],
    returnType: "List[int]",
    returnKind: "plain",
  },
  cases: [{ args: [[2, 7], 9], expected: [0, 1] }],
  compare: "unordered",
};

describe("runUnavailableReason", () => {
  it.each<[string, RunnableProblem | null, string | null]>([
    ["a problem with cases and known types", twoSum, null],
    ["no runnable record", null, RUN_NOT_AVAILABLE],
    ["no cases", { ...twoSum, cases: [] }, "Run is not available for this problem: it has no test cases yet. Your code is still saved on this device."],
    [
      "an unknown parameter type",
      { ...twoSum, fn: { ...twoSum.fn, params: [{ name: "q", pythonType: "Deque[int]", kind: "plain" }] } },
      'Run is not available for this problem: its signature uses the type "Deque[int]", which the code runner does not support. Your code is still saved on this device.',
    ],
    [
      "an unknown return type that names an object member",
      { ...twoSum, fn: { ...twoSum.fn, returnType: "constructor" } },
      'Run is not available for this problem: its signature uses the type "constructor", which the code runner does not support. Your code is still saved on this device.',
    ],
  ])("%s", (_, runnable, reason) => {
    expect(runUnavailableReason(runnable)).toBe(reason);
  });
});
