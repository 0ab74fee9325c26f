// A bare module worker for the benchmarks: the site's own Python start and case runners, called directly, with
// no runner and no message-port layer in between. Each message asks for one thing and gets one answer:
// { start: "image" | "fresh", request } starts Python (from the image, or as before there was one), runs the
// request once and once more warm; { wasm: true } times the wasm file alone; { js: request } runs JavaScript.
import { runJsCases } from "../../site/runner/js-cases.ts";
import type { RunRequest } from "../../site/runner/protocol.ts";
import { runPythonCases } from "../../site/runner/python-cases.ts";
import { browserRuntime, snapshotName, tableLayout } from "../../site/runner/python-snapshot.ts";
import { timedStart, wasmAlone } from "./python-load.ts";

type Ask = { start: "image" | "fresh"; request: RunRequest } | { wasm: true } | { js: RunRequest };

const indexURL = new URL("/pyodide/", self.location.href).href;
const indirectEval = eval;

self.onmessage = async ({ data }: MessageEvent<Ask>) => {
  if ("wasm" in data) {
    postMessage(await wasmAlone(async () => (await fetch(indexURL + "pyodide.asm.wasm")).arrayBuffer(), () => fetch(indexURL + "pyodide.asm.wasm")));
    return;
  }
  if ("js" in data) {
    const t = performance.now();
    const result = await runJsCases(data.js, { global: globalThis, evaluate: (text) => indirectEval(text) }, () => {});
    postMessage({ call: performance.now() - t, result });
    return;
  }
  const t0 = performance.now();
  let imageMs = 0;
  const image =
    data.start === "image"
      ? fetch(indexURL + snapshotName(tableLayout())).then(async (response) => {
          const bytes = response.ok ? new Uint8Array(await response.arrayBuffer()) : undefined;
          imageMs = performance.now() - t0;
          return bytes;
        })
      : undefined;
  const runtime = await browserRuntime(indexURL);
  const imported = performance.now() - t0;
  const timed = await timedStart(runtime, image);
  const loaded = performance.now() - t0;
  let t = performance.now();
  const result = await runPythonCases(data.request, timed.started.py, () => {});
  const first = performance.now() - t;
  t = performance.now();
  await runPythonCases(data.request, timed.started.py, () => {});
  const warm = performance.now() - t;
  const phases = { "runtime modules import": imported, ...(data.start === "image" ? { "image fetch (overlaps the import)": imageMs } : {}), ...timed.phases };
  postMessage({ from: timed.from, unused: timed.unused, phases, total: loaded, first, warm, result });
};
