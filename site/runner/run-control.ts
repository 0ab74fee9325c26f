// The runner's logic without the browser: the Python worker slot and queue, fresh JavaScript workers, the
// time limit and the texts of a failed run. runner.ts hands it the real workers.
import { proxy, releaseProxy, type Remote } from "comlink";
import { messageOf } from "./message-of.ts";
import type { CaseOutcome, JsWorkerApi, PythonWorkerApi, RunRequest, RunResult } from "./protocol.ts";

export const PYTHON_LOAD_FAILED =
  "Python could not start. Reload the page and try again; if it keeps failing, check that the site finished loading.";
export const RUNNER_CRASHED = "The code runner stopped unexpectedly. Run your code again.";
export const COULD_NOT_RUN = "The code could not be run: ";

/** "Time limit exceeded (<s>s). ..." with the limit in seconds to one decimal, no trailing zero. */
export function timeLimitMessage(timeoutMs: number): string {
  const seconds = Math.round(timeoutMs / 100) / 10;
  return `Time limit exceeded (${seconds}s). Check for an infinite loop.`;
}

/** The part of a worker object the runner needs. */
export interface WorkerLike {
  addEventListener(type: "error", listener: () => void): void;
  removeEventListener(type: "error", listener: () => void): void;
  terminate(): void;
}

export interface Spawned<Api> {
  worker: WorkerLike;
  api: Remote<Api>;
}

export interface WorkerFactory {
  /** Each may throw when the web view refuses to construct a worker; runCode then rejects. */
  python(): Spawned<PythonWorkerApi>;
  javascript(): Spawned<JsWorkerApi>;
}

interface PythonWorkerSlot extends Spawned<PythonWorkerApi> {
  loaded: Promise<void>;
}

export interface Runner {
  runCode(request: RunRequest): Promise<RunResult>;
  preloadPython(): Promise<void>;
}

export function createRunner(spawn: WorkerFactory): Runner {
  let slot: PythonWorkerSlot | undefined;
  let pythonQueue: Promise<unknown> = Promise.resolve();

  function dropPythonWorker(dropped: PythonWorkerSlot): void {
    dropped.worker.terminate();
    // A replacement made in the meantime survives.
    if (slot === dropped) slot = undefined;
  }

  function pythonWorker(): PythonWorkerSlot {
    if (slot) return slot;
    const { worker, api } = spawn.python();
    const created: PythonWorkerSlot = { worker, api, loaded: loadWatched(worker, api) };
    created.loaded.catch(() => dropPythonWorker(created));
    slot = created;
    return created;
  }

  async function runPython(request: RunRequest): Promise<RunResult> {
    const current = pythonWorker();
    try {
      await current.loaded;
    } catch {
      return { outcomes: [], error: PYTHON_LOAD_FAILED };
    }
    const result = await runWithTimeLimit(current.worker, current.api, request, () => dropPythonWorker(current));
    // The killed worker's replacement starts loading now; nobody waits for it here.
    if (!slot) preloadPython().catch(() => undefined);
    return result;
  }

  async function runJavaScript(request: RunRequest): Promise<RunResult> {
    const { worker, api } = spawn.javascript();
    try {
      return await runWithTimeLimit(worker, api, request, () => worker.terminate());
    } finally {
      worker.terminate();
      api[releaseProxy]();
    }
  }

  function preloadPython(): Promise<void> {
    try {
      return pythonWorker().loaded.catch(() => undefined);
    } catch (error) {
      return Promise.reject(error);
    }
  }

  return {
    runCode(request) {
      if (request.language === "javascript") return runJavaScript(request);
      const run = pythonQueue.then(() => runPython(request));
      pythonQueue = run.catch(() => undefined);
      return run;
    },
    preloadPython,
  };
}

// A worker whose own script cannot start raises "error" and would leave `load` pending for ever; that
// counts as a failed load, so the run is answered and the next one tries a new worker.
function loadWatched(worker: WorkerLike, api: Remote<PythonWorkerApi>): Promise<void> {
  return new Promise<void>((resolve, reject) => {
    const onError = (): void => {
      worker.removeEventListener("error", onError);
      reject(new Error("The Python worker could not start."));
    };
    worker.addEventListener("error", onError);
    api.load().then(
      () => {
        worker.removeEventListener("error", onError);
        resolve();
      },
      (error: unknown) => {
        worker.removeEventListener("error", onError);
        reject(error);
      },
    );
  });
}

/** Whatever settles first wins: the worker's answer, its rejection, a crash, or the clock. */
export function runWithTimeLimit(
  worker: WorkerLike,
  api: Remote<JsWorkerApi>,
  request: RunRequest,
  kill: () => void,
): Promise<RunResult> {
  return new Promise<RunResult>((resolve) => {
    const received: CaseOutcome[] = [];
    let settled = false;
    const finish = (result: RunResult): void => {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      worker.removeEventListener("error", onError);
      resolve(result);
    };
    const cutShort = (error: string): void => {
      if (settled) return;
      kill();
      finish({ outcomes: received, error });
    };
    const onError = (): void => cutShort(RUNNER_CRASHED);
    const timer = setTimeout(() => cutShort(timeLimitMessage(request.timeoutMs)), request.timeoutMs);
    worker.addEventListener("error", onError);
    const onOutcome = (outcome: CaseOutcome): void => {
      if (!settled) received.push(outcome);
    };
    api.run(request, proxy(onOutcome)).then(finish, (error: unknown) => finish({ outcomes: received, error: COULD_NOT_RUN + messageOf(error) }));
  });
}
