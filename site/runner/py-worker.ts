// The page's long-lived Python worker: one interpreter with the prelude, serving one run at a time.
import { expose } from "comlink";
import type { PyodideInterface } from "pyodide";
import type { OnOutcome, PythonWorkerApi, RunRequest } from "./protocol.ts";
import { createPythonRuntime, isInterpreterCrash, runPythonCases, type Interpreter } from "./python-cases.ts";

const loadRuntime = createPythonRuntime(async () => {
  // Resolved against the worker's own address: the app's scheme may have an opaque origin.
  const indexURL = new URL("/pyodide/", self.location.href).href;
  const loader = (await import(/* @vite-ignore */ `${indexURL}pyodide.mjs`)) as {
    loadPyodide(options: { indexURL: string }): Promise<PyodideInterface>;
  };
  return loader.loadPyodide({ indexURL });
});

const api: PythonWorkerApi = {
  async load() {
    await loadRuntime();
  },
  async run(request: RunRequest, onOutcome: OnOutcome) {
    const py: Interpreter = await loadRuntime();
    try {
      return await runPythonCases(request, py, onOutcome);
    } catch (error) {
      if (!isInterpreterCrash(error)) throw error;
      // The interpreter is dead: raise the worker's error event so the runner replaces this worker, and
      // leave the call unanswered.
      self.reportError(error);
      return new Promise<never>(() => {});
    }
  },
};

expose(api);
