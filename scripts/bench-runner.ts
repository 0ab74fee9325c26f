// Prints what the code runner costs next to doing the same work directly, measured side by side in one
// Chromium against the built site (npm run build first):
// - Python cold start: runner's worker created to first result, against loading the runtime bare in a page;
// - Python warm run: one run of a one-case request, against calling the same function in the runtime;
// - JavaScript run: one run (a fresh worker each time), against calling the same function in a page.
// Usage: npm run bench:runner [-- <repetitions>]
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { runnerImport } from "vite";
import type { RunRequest } from "../site/runner/protocol.ts";

const { module: harness } = await runnerImport<typeof import("../tests/pages/harness/index.ts")>(
  new URL("../tests/pages/harness/index.ts", import.meta.url).pathname,
);
const reps = Number(process.argv[2] ?? 5);
const RUNNER = "/_astro/" + readdirSync(join(harness.DIST, "_astro")).find((name) => /^runner\.[\w-]+\.js$/.test(name));

const request = (language: RunRequest["language"], code: string): RunRequest => ({
  language,
  code,
  fn: { name: "f", params: [{ name: "x", pythonType: "int", kind: "plain" }], returnType: "int", returnKind: "plain" },
  cases: [{ args: [20], expected: 21 }],
  timeoutMs: 60_000,
});
const PY = request("python", "class Solution:\n    def f(self, x):\n        return x + 1");
const JS = request("javascript", "function f(x) {\n  return x + 1;\n}");

const median = (values: number[]): number => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)]!;
};

const site = await harness.startSite();
const open = async () => {
  const tab = await site.open("/about");
  await tab.page.evaluate(`import(${JSON.stringify(RUNNER)}).then((module) => { window.runner = module; })`);
  return tab;
};

// Each cold measurement in a fresh context: nothing cached from the one before.
const coldRunner: number[] = [];
const coldBare: number[] = [];
for (let i = 0; i < reps; i++) {
  const a = await open();
  coldRunner.push(
    await a.page.evaluate(async (req: unknown) => {
      const start = performance.now();
      await (window as unknown as { runner: { runCode(r: unknown): Promise<unknown> } }).runner.runCode(req);
      return performance.now() - start;
    }, PY as unknown),
  );
  await a.context.close();
  const b = await open();
  coldBare.push(
    await b.page.evaluate(`(async () => {
      const start = performance.now();
      const { loadPyodide } = await import("/pyodide/pyodide.mjs");
      const py = await loadPyodide({ indexURL: new URL("/pyodide/", location.href).href });
      py.runPython("1 + 1");
      return performance.now() - start;
    })()`),
  );
  await b.context.close();
}

// Warm runs: one page with the runner loaded, the same page with the runtime loaded bare.
const warm = await open();
const page = warm.page;
const timed = (req: RunRequest, count: number): Promise<number[]> =>
  page.evaluate(
    async ([r, n]: readonly [unknown, number]) => {
      const { runCode } = (window as unknown as { runner: { runCode(r: unknown): Promise<unknown> } }).runner;
      const times: number[] = [];
      for (let i = 0; i < n; i++) {
        const start = performance.now();
        await runCode(r);
        times.push(performance.now() - start);
      }
      return times;
    },
    [req as unknown, count] as const,
  );
await timed(PY, 3);
const warmRunner = await timed(PY, reps * 10);
const jsRunner = await timed(JS, reps * 10);
const direct = (await page.evaluate(`(async () => {
  const { loadPyodide } = await import("/pyodide/pyodide.mjs");
  const py = await loadPyodide({ indexURL: new URL("/pyodide/", location.href).href });
  const f = py.runPython("class Solution:\\n    def f(self, x):\\n        return x + 1\\nSolution().f");
  // One call is below the clock's resolution in a page: time a batch and divide.
  const measure = (call) => {
    const times = [];
    for (let i = 0; i < ${reps * 10}; i++) {
      const start = performance.now();
      for (let j = 0; j < 1000; j++) call();
      times.push((performance.now() - start) / 1000);
    }
    return times;
  };
  const js = (0, eval)("(function f(x) { return x + 1; })");
  return { python: measure(() => f(20)), javascript: measure(() => js(20)) };
})()`)) as { python: number[]; javascript: number[] };
await warm.context.close();
await site.stop();

const rows: [string, number, string, number][] = [
  ["Python cold start (runner, worker to first result)", median(coldRunner), "bare runtime load in a page", median(coldBare)],
  ["Python warm run (runner, one case)", median(warmRunner), "direct call in the runtime", median(direct.python)],
  ["JavaScript run (runner, fresh worker)", median(jsRunner), "direct call in a page", median(direct.javascript)],
];
console.log(`medians over ${reps} cold and ${reps * 10} warm repetitions, milliseconds`);
for (const [what, ours, against, theirs] of rows) {
  console.log(`${what.padEnd(52)} ${ours.toFixed(3).padStart(10)}   ${against.padEnd(28)} ${theirs.toFixed(3).padStart(10)}   overhead ${(ours - theirs).toFixed(3)}`);
}
