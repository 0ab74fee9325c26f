// The page's long-lived Python worker: one interpreter with the prelude, serving one run at a time.
import { expose } from "comlink";
import type { OnOutcome, PythonWorkerApi, RunRequest } from "./protocol.ts";
import { createPythonRuntime, isInterpreterCrash, runPythonCases, type Interpreter } from "./python-cases.ts";
import { browserRuntime, snapshotName, startPython, tableLayout } from "./python-snapshot.ts";

const WARM_UP: RunRequest = {
  language: "python",
  code: "class Solution:\n    def f(self, nums: List[int], k: int) -> List[int]:\n        seen = {}\n        for i, x in enumerate(nums):\n            seen[x] = i\n        return sorted(seen)[:k]\n",
  fn: {
    name: "f",
    params: [
      { name: "nums", pythonType: "List[int]", kind: "plain" },
      { name: "k", pythonType: "int", kind: "plain" },
    ],
    returnType: "List[int]",
    returnKind: "plain",
  },
  cases: [{ args: [[3, 1, 2], 2], expected: [1, 2] }],
  timeoutMs: 10_000,
};

const loadRuntime = createPythonRuntime(async () => {
  // Resolved against the worker's own address: the app's scheme may have an opaque origin.
  const indexURL = new URL("/pyodide/", self.location.href).href;
  // The image is fetched alongside the runtime's own files. A missing one is no error: the app answers an
  // unknown address with a page, which is no image either.
  const image = fetch(indexURL + snapshotName(tableLayout())).then(async (response) =>
    response.ok ? new Uint8Array(await response.arrayBuffer()) : undefined,
  );
  const started = await startPython(await browserRuntime(indexURL), image);
  if (started.unused) console.warn(`The saved Python image was not used (${started.unused}); Python started afresh.`);
  // A first run takes half a second in a web view, as the engine compiles the interpreter's paths it has not run
  // yet (a restored image skips the start that would have run them). One small run now moves that out of the
  // user's first Run; every run resets the interpreter's state first, so it leaves nothing behind.
  try {
    await runPythonCases(WARM_UP, started.py, () => {});
  } catch {
    // Only a warm-up: a real run meets the same fault and reports it.
  }
  return started.py;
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
