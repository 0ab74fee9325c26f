// Runs a request's cases in a loaded interpreter; shared by the Python worker and the Node tests.
import type { PyodideInterface } from "pyodide";
import type { CaseOutcome, OnOutcome, RunRequest, RunResult } from "./protocol.ts";
import { messageOf } from "./message-of.ts";

export type Interpreter = Pick<PyodideInterface, "runPython" | "globals">;

/**
 * Memoised load of an interpreter with the prelude run (see python-snapshot.ts): it starts once, and a failed
 * load is forgotten so that the next call tries again.
 */
export function createPythonRuntime(start: () => Promise<Interpreter>): () => Promise<Interpreter> {
  let pending: Promise<Interpreter> | undefined;
  return () => {
    pending ??= start()
      .then((py) => {
        entryPointsOf(py);
        return py;
      })
      .catch((error: unknown) => {
        pending = undefined;
        throw error;
      });
    return pending;
  };
}

/** The shared state that every run starts from could not be put back; only a new interpreter has it. */
class StateNotRestored extends Error {}

/**
 * The runtime marks an error after which the interpreter cannot be used again (a stack overflow inside the
 * interpreter, an exit of the whole runtime), and so does a state that cannot be reset; the worker must be
 * replaced, not asked for another case.
 */
export function isInterpreterCrash(error: unknown): boolean {
  if (error instanceof StateNotRestored) return true;
  return typeof error === "object" && error !== null && (error as { pyodide_fatal_error?: unknown }).pyodide_fatal_error === true;
}

type PyCallable = (...args: string[]) => unknown;

interface EntryPoints {
  reset: PyCallable;
  prepare: PyCallable;
  runCase: PyCallable;
}

// Taken right after the prelude, before any user code has run, and kept for the interpreter's life: a run that
// replaces the prelude's names cannot hand the next run something else.
const entryPoints = new WeakMap<Interpreter, EntryPoints>();

function entryPointsOf(py: Interpreter): EntryPoints {
  let found = entryPoints.get(py);
  if (!found) {
    const get = (name: string) => py.globals.get(name) as PyCallable;
    found = { reset: get("_zub_reset"), prepare: get("_zub_prepare"), runCase: get("_zub_case") };
    entryPoints.set(py, found);
  }
  return found;
}

export async function runPythonCases(request: RunRequest, py: Interpreter, onOutcome: OnOutcome): Promise<RunResult> {
  const { reset, prepare, runCase } = entryPointsOf(py);
  try {
    reset();
  } catch (error) {
    if (isInterpreterCrash(error)) throw error;
    throw new StateNotRestored(`The Python runtime could not be reset: ${messageOf(error)}`);
  }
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
}

function readOutcome(text: string): CaseOutcome {
  const raw = JSON.parse(text) as { actual?: CaseOutcome["actual"]; actualCut?: string; error?: string; stdout?: string };
  const stdout = raw.stdout ?? "";
  if (typeof raw.error === "string") return { error: raw.error, stdout };
  if (typeof raw.actualCut === "string") return { actualCut: raw.actualCut, stdout };
  return { actual: raw.actual ?? null, stdout };
}
