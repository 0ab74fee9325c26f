// The page side of the code runner. The code pane imports this module on demand; it owns the workers and the
// time limit, the workers own the languages.
import { wrap } from "comlink";
import type { JsWorkerApi, PythonWorkerApi } from "./protocol.ts";
import { createRunner } from "./run-control.ts";

export type { CaseOutcome, RunRequest, RunResult } from "./protocol.ts";
export type { RunStatus } from "./run-control.ts";

const runner = createRunner({
  python() {
    const worker = new Worker(new URL("./py-worker.ts", import.meta.url), { type: "module", name: "py-worker" });
    return { worker, api: wrap<PythonWorkerApi>(worker) };
  },
  javascript() {
    const worker = new Worker(new URL("./js-worker.ts", import.meta.url), { type: "module", name: "js-worker" });
    return { worker, api: wrap<JsWorkerApi>(worker) };
  },
});

/** Runs one request; resolves in every case and rejects only when no worker can be constructed. */
export const runCode = runner.runCode;

/** Starts the Python runtime ahead of the first run; a failed load is not reported here. */
export const preloadPython = runner.preloadPython;
