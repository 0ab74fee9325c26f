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
  /** Its load has completed. */
  ready: boolean;
  /** It replaces a worker that a run killed. */
  restart: boolean;
}

/**
 * What a run is waiting for, when that is worth saying: "restarting" while it waits for the Python worker that
 * replaces one a run killed, "running" once it has been handed to a worker.
 */
export type RunStatus = "restarting" | "running";

export interface Runner {
  runCode(request: RunRequest, onStatus?: (status: RunStatus) => void): Promise<RunResult>;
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

  function pythonWorker(restart = false): PythonWorkerSlot {
    if (slot) return slot;
    const { worker, api } = spawn.python();
    const created: PythonWorkerSlot = { worker, api, loaded: loadWatched(worker, api), ready: false, restart };
    created.loaded.then(
      () => (created.ready = true),
      () => dropPythonWorker(created),
    );
    slot = created;
    return created;
  }

  async function runPython(request: RunRequest, onStatus?: (status: RunStatus) => void): Promise<RunResult> {
    const current = pythonWorker();
    if (current.restart && !current.ready) onStatus?.("restarting");
    try {
      await current.loaded;
    } catch {
      return { outcomes: [], error: PYTHON_LOAD_FAILED };
    }
    onStatus?.("running");
    const result = await runWithTimeLimit(current.worker, current.api, request, () => dropPythonWorker(current));
    // The killed worker's replacement starts loading now; nobody waits for it here.
    if (!slot) startPython(true).catch(() => undefined);
    return result;
  }

  async function runJavaScript(request: RunRequest, onStatus?: (status: RunStatus) => void): Promise<RunResult> {
    const { worker, api } = spawn.javascript();
    onStatus?.("running");
    try {
      return await runWithTimeLimit(worker, api, request, () => worker.terminate());
    } finally {
      worker.terminate();
      api[releaseProxy]();
    }
  }

  function startPython(restart: boolean): Promise<void> {
    try {
      return pythonWorker(restart).loaded.catch(() => undefined);
    } catch (error) {
      return Promise.reject(error);
    }
  }

  return {
    runCode(request, onStatus) {
      if (request.language === "javascript") return runJavaScript(request, onStatus);
      const run = pythonQueue.then(() => runPython(request, onStatus));
      pythonQueue = run.catch(() => undefined);
      return run;
    },
    preloadPython: () => startPython(false),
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
    // Once every case has reported, the user's code is done: only the worker's answer is still on its way, and
    // that transfer is not the user's time.
    const onTime = (): void =>
      request.cases.length > 0 && received.length >= request.cases.length ? finish({ outcomes: received }) : cutShort(timeLimitMessage(request.timeoutMs));
    const timer = setTimeout(onTime, request.timeoutMs);
    worker.addEventListener("error", onError);
    const onOutcome = (outcome: CaseOutcome): void => {
      if (!settled) received.push(outcome);
    };
    api.run(request, proxy(onOutcome)).then(finish, (error: unknown) => finish({ outcomes: received, error: COULD_NOT_RUN + messageOf(error) }));
  });
}
