// The same case runners outside the browser: Python through the runtime in node_modules, JavaScript in a
// fresh V8 context. Used by the module tests and the content check, never by the site.
import { fileURLToPath } from "node:url";
import { createContext, runInContext } from "node:vm";
import { Worker } from "node:worker_threads";
import type { EvalContext } from "./js-cases.ts";
import { createPythonRuntime, type Interpreter } from "./python-cases.ts";
import { startPython, type Runtime } from "./python-snapshot.ts";

const PYODIDE_DIR = fileURLToPath(new URL("../../node_modules/pyodide/", import.meta.url));

/** The runtime in node_modules, as the worker finds it under "/pyodide/". */
export async function nodeRuntime(): Promise<Runtime> {
  const [loader, factory] = await Promise.all([import("pyodide"), import("pyodide/pyodide.asm.mjs")]);
  return { loader, createModule: factory.default, indexURL: PYODIDE_DIR };
}

/** The image for this Node's engine, made in a thread of its own as the site's build makes it. */
export function makeNodeSnapshot(): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    const worker = new Worker(new URL("./node-snapshot-maker.ts", import.meta.url));
    worker.once("message", (bytes: Uint8Array) => {
      resolve(bytes);
      void worker.terminate();
    });
    worker.once("error", reject);
    worker.once("exit", (code) => reject(new Error(`the image maker stopped (status ${code})`)));
  });
}

/** A memoised interpreter with the prelude loaded; after a crash, make a new one as the runner does. */
export function nodePython(): () => Promise<Interpreter> {
  return createPythonRuntime(async () => (await startPython(await nodeRuntime())).py);
}

/**
 * A clean global scope per call, as a fresh worker gives. Arrays handed in from outside keep this realm's
 * prototypes, so a solution should test them with Array.isArray rather than instanceof.
 */
export function nodeJsContext(): EvalContext {
  const sandbox = createContext({});
  // The context's own eval, called indirectly: global eval code, as in the worker (a class or const stays
  // inside the evaluated text instead of becoming a global binding).
  const indirectEval = runInContext("eval", sandbox) as (text: string) => unknown;
  return {
    global: runInContext("globalThis", sandbox) as typeof globalThis,
    evaluate: (text: string) => indirectEval(text),
  };
}
