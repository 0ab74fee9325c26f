import { describe, expect, it } from "vitest";
import type { RunnableProblem } from "../catalogue/runnable.ts";
import type { CaseOutcome, RunResult } from "../runner/protocol.ts";
import { firstFailingCase, isAcceptedRun, verdictOf } from "./verdict.ts";

const problem: RunnableProblem = {
  fn: { name: "twoSum", params: [{ name: "nums", pythonType: "List[int]", kind: "plain" }], returnType: "List[int]", returnKind: "plain" },
  cases: [{ args: [[1]], expected: [0, 1] }, { args: [[2]], expected: [1, 2] }, { args: [[3]], expected: [0, 2] }],
  compare: "unordered",
};

const ok = (actual: CaseOutcome["actual"]): CaseOutcome => ({ actual: actual!, stdout: "" });
const failed = (error: string): CaseOutcome => ({ error, stdout: "" });
const right = [ok([1, 0]), ok([1, 2]), ok([2, 0])];

describe("verdictOf and firstFailingCase", () => {
  it.each<[string, RunResult, string, string, boolean[], number]>([
    ["every case right, in any order", { outcomes: right }, "accepted", "Accepted", [true, true, true], -1],
    ["case 2 wrong", { outcomes: [right[0], ok([1, 3]), right[2]] }, "wrong", "Wrong answer", [true, false, true], 1],
    ["case 2 raised", { outcomes: [right[0], failed("ValueError: bad (line 3)"), right[2]] }, "error", "Runtime error", [true, false, true], 1],
    ["an error outranks a wrong value", { outcomes: [ok([9]), right[1], failed("TypeError: x")] }, "error", "Runtime error", [false, true, false], 0],
    [
      "time-out after two right cases",
      { outcomes: right.slice(0, 2), error: "Time limit exceeded (10s). Check for an infinite loop." },
      "error", "Time limit exceeded", [], 2,
    ],
    ["any other run-level error", { outcomes: [], error: "SyntaxError: invalid syntax (line 1)" }, "error", "Error", [], 0],
    ["an empty error text is no error", { outcomes: right, error: "" }, "accepted", "Accepted", [true, true, true], -1],
    ["fewer outcomes than cases", { outcomes: right.slice(0, 1) }, "wrong", "Wrong answer", [true, false, false], 1],
    ["a value too long to come back whole", { outcomes: [right[0], { actualCut: "[0,1,2,3", stdout: "" }, right[2]] }, "wrong", "Wrong answer", [true, false, true], 1],
  ])("%s", (_, result, kind, title, passed, first) => {
    expect(verdictOf(problem, result)).toEqual({ kind, title, passed });
    expect(firstFailingCase(problem, result)).toBe(first);
    expect(isAcceptedRun(problem, result)).toBe(kind === "accepted");
  });

  it("gives no verdict without a result or for a problem that cannot be run", () => {
    expect(verdictOf(problem, undefined)).toBeUndefined();
    expect(verdictOf(null, { outcomes: right })).toBeUndefined();
  });

  it("judges by the problem's mode", () => {
    const exact = { ...problem, compare: "exact" as const };
    expect(verdictOf(exact, { outcomes: right })?.passed).toEqual([false, true, false]);
  });

  it("accepts a problem with no cases, as the rule says; the pane disables Run for one", () => {
    expect(verdictOf({ ...problem, cases: [] }, { outcomes: [] })).toEqual({ kind: "accepted", title: "Accepted", passed: [] });
  });
});
