// The judgement of one run: per-case flags and the heading the code pane shows. Judged on the page, never in
// the workers, which only return values.
import type { RunResult } from "../runner/protocol.ts";
import type { RunnableProblem } from "../catalogue/runnable.ts";
import { answersMatch } from "./answers.ts";

export type VerdictKind = "accepted" | "wrong" | "error";
export type VerdictTitle = "Accepted" | "Wrong answer" | "Runtime error" | "Time limit exceeded" | "Error";

export interface Verdict {
  kind: VerdictKind;
  title: VerdictTitle;
  /** One flag per test case, in case order; empty when the run as a whole failed. */
  passed: boolean[];
}

function runError(result: RunResult): string | undefined {
  return result.error !== undefined && result.error !== "" ? result.error : undefined;
}

function casePassed(problem: RunnableProblem, result: RunResult, index: number): boolean {
  const outcome = result.outcomes[index];
  return outcome !== undefined && outcome.error === undefined && answersMatch(outcome.actual, problem.cases[index].expected, problem.compare);
}

/** Nothing when there is no result or the problem cannot be run. */
export function verdictOf(problem: RunnableProblem | null, result: RunResult | undefined): Verdict | undefined {
  if (!result || !problem) return undefined;
  const error = runError(result);
  // The runner's time-out message begins "Time limit exceeded ("; every other run-level failure is plain "Error".
  if (error !== undefined) return { kind: "error", title: error.startsWith("Time limit") ? "Time limit exceeded" : "Error", passed: [] };
  const passed = problem.cases.map((_, i) => casePassed(problem, result, i));
  if (result.outcomes.some((o) => o.error !== undefined)) return { kind: "error", title: "Runtime error", passed };
  if (passed.every(Boolean)) return { kind: "accepted", title: "Accepted", passed };
  return { kind: "wrong", title: "Wrong answer", passed };
}

/** The first case that did not pass (missing outcome, error or wrong value), or -1; the run-level error is not read. */
export function firstFailingCase(problem: RunnableProblem, result: RunResult): number {
  return problem.cases.findIndex((_, i) => !casePassed(problem, result, i));
}

/** Marked solved exactly when the verdict is "Accepted": no run-level error and every case passed. */
export function isAcceptedRun(problem: RunnableProblem, result: RunResult): boolean {
  return runError(result) === undefined && firstFailingCase(problem, result) === -1;
}
