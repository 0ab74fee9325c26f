// Runs a request's cases in a loaded interpreter; shared by the Python worker and the Node tests.
import type { PyodideInterface } from "pyodide";
import type { CaseOutcome, OnOutcome, RunRequest, RunResult } from "./protocol.ts";
import { PYTHON_PRELUDE } from "./python-prelude.ts";
import { messageOf } from "./message-of.ts";

export type Interpreter = Pick<PyodideInterface, "runPython" | "globals">;

/**
 * Memoised load: the runtime starts once, the prelude runs once, and a failed load is forgotten so that the
 * next call tries again.
 */
export function createPythonRuntime(start: () => Promise<Interpreter>): () => Promise<Interpreter> {
  let pending: Promise<Interpreter> | undefined;
  return () => {
    pending ??= start()
      .then((py) => {
        py.runPython(PYTHON_PRELUDE, { filename: "<prelude>" });
        return py;
      })
      .catch((error: unknown) => {
        pending = undefined;
        throw error;
      });
    return pending;
  };
}

/**
 * The runtime marks an error after which the interpreter cannot be used again (a stack overflow inside the
 * interpreter, an exit of the whole runtime); the worker must be replaced, not asked for another case.
 */
export function isInterpreterCrash(error: unknown): boolean {
  return typeof error === "object" && error !== null && (error as { pyodide_fatal_error?: unknown }).pyodide_fatal_error === true;
}

type PyCallable = ((...args: string[]) => unknown) & { destroy(): void };

export async function runPythonCases(request: RunRequest, py: Interpreter, onOutcome: OnOutcome): Promise<RunResult> {
  const prepare = py.globals.get("_zub_prepare") as PyCallable;
  const runCase = py.globals.get("_zub_case") as PyCallable;
  try {
    const problem = String(prepare(request.code, request.fn.name));
    if (problem !== "") return { outcomes: [], error: problem };
    const kinds = JSON.stringify(request.fn.params.map((param) => param.kind));
    const outcomes: CaseOutcome[] = [];
    for (const testCase of request.cases) {
      let outcome: CaseOutcome;
      try {
        outcome = readOutcome(String(runCase(JSON.stringify(testCase.args), kinds, request.fn.returnKind)));
      } catch (error) {
        if (isInterpreterCrash(error)) throw error;
        outcome = { error: "Error: " + messageOf(error), stdout: "" };
      }
      outcomes.push(outcome);
      onOutcome(outcome);
    }
    return { outcomes };
  } finally {
    release(prepare);
    release(runCase);
  }
}

function readOutcome(text: string): CaseOutcome {
  const raw = JSON.parse(text) as { actual?: CaseOutcome["actual"]; error?: string; stdout?: string };
  const stdout = raw.stdout ?? "";
  return typeof raw.error === "string" ? { error: raw.error, stdout } : { actual: raw.actual ?? null, stdout };
}

function release(handle: PyCallable): void {
  try {
    handle.destroy();
  } catch {
    // A crashed runtime refuses every call, this one included; the worker is being replaced anyway.
  }
}
