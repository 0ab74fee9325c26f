// Whether Run can be offered for a problem, and if not, the sentence that says why.
import { ANNOTATIONS, type RunnableProblem } from "../catalogue/runnable.ts";

export const RUN_NOT_AVAILABLE =
  "Run is not available for this problem yet (it needs a design-style or in-place checker). Your code is still saved on this device.";

/** Null when the problem can be run; otherwise the sentence shown in place of its test cases. */
export function runUnavailableReason(runnable: RunnableProblem | null): string | null {
  if (!runnable) return RUN_NOT_AVAILABLE;
  if (runnable.cases.length === 0) return "Run is not available for this problem: it has no test cases yet. Your code is still saved on this device.";
  const types = [...runnable.fn.params.map((p) => p.pythonType), runnable.fn.returnType];
  const unknown = types.find((t) => !Object.hasOwn(ANNOTATIONS, t));
  if (unknown !== undefined) {
    return `Run is not available for this problem: its signature uses the type "${unknown}", which the code runner does not support. Your code is still saved on this device.`;
  }
  return null;
}
