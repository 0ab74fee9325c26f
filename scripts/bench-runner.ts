// Prints what running code costs, measured side by side in one run against the built site (npm run build first):
// - where a Python start's time goes, in Node and in a Chromium worker: today's fresh start (runtime, interpreter,
//   prelude) against the new start from the interpreter image the build made, phase by phase;
// - the code runner against a bare module worker (scripts/bench/python-load-worker.ts) doing the same start and
//   the same call: a Python cold start to its first result, a warm Python run, a JavaScript run;
// - Run to verdict on a freshly opened problem page, pressed at once and after 5 s on the page.
// With --json, prints only the start figures as JSON (shell/bench/bench.py shows them beside WebKitGTK's).
// Usage: npm run bench:runner [-- <repetitions>] [--json]
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { runnerImport } from "vite";
import type { RunRequest } from "../site/runner/protocol.ts";
import { bundleBenchWorker } from "./bench/bundle.ts";
import { timedStart, wasmAlone, type Phases } from "./bench/python-load.ts";

const { module: harness } = await runnerImport<typeof import("../tests/pages/harness/index.ts")>(
  new URL("../tests/pages/harness/index.ts", import.meta.url).pathname,
);
const { nodeRuntime } = await import("../site/runner/node-host.ts");
const { snapshotName, tableLayout } = await import("../site/runner/python-snapshot.ts");

const args = process.argv.slice(2);
const json = args.includes("--json");
const reps = Number(args.find((a) => /^\d+$/.test(a)) ?? 5);
const RUNNER = "/_astro/" + readdirSync(join(harness.DIST, "_astro")).find((name) => /^runner\.[\w-]+\.js$/.test(name));
const PROBLEM = "two-sum";

const request = (language: RunRequest["language"], code: string): RunRequest => ({
  language,
  code,
  fn: { name: "f", params: [{ name: "x", pythonType: "int", kind: "plain" }], returnType: "int", returnKind: "plain" },
  cases: [{ args: [20], expected: 21 }],
  timeoutMs: 60_000,
});
const PY = request("python", "class Solution:\n    def f(self, x):\n        return x + 1");
const JS = request("javascript", "function f(x) {\n  return x + 1;\n}");

const median = (values: number[]): number => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;
const medians = (list: Phases[]): Phases => Object.fromEntries(Object.keys(list[0] ?? {}).map((key) => [key, median(list.map((p) => p[key]!))]));

interface StartFigures {
  fresh: Phases;
  image: Phases;
  wasm: Phases;
  /** Why a start meant to use the image did not, if one did not. */
  unused: string[];
}

// --- Node: the same start through the runtime in node_modules -----------------------------------------
async function nodeFigures(): Promise<StartFigures> {
  const fresh: Phases[] = [];
  const image: Phases[] = [];
  const unused: string[] = [];
  const file = readFileSync(join(harness.DIST, "pyodide", snapshotName(tableLayout())));
  for (let i = 0; i < reps; i++) {
    for (const withImage of [false, true]) {
      const t0 = performance.now();
      const runtime = await nodeRuntime();
      const imported = performance.now() - t0;
      const timed = await timedStart(runtime, withImage ? Promise.resolve(new Uint8Array(file)) : undefined);
      if (withImage && timed.from !== "snapshot") unused.push(`Node: ${timed.unused}`);
      (withImage ? image : fresh).push({ "runtime modules import": imported, ...timed.phases, total: imported + timed.total });
    }
  }
  const wasm = join(harness.ROOT, "node_modules/pyodide/pyodide.asm.wasm");
  const { readFile } = await import("node:fs/promises");
  return {
    fresh: medians(fresh),
    image: medians(image),
    wasm: await wasmAlone(async () => (await readFile(wasm)).buffer as ArrayBuffer),
    unused,
  };
}

// --- Chromium ------------------------------------------------------------------------------------------
const bundle = mkdtempSync(join(tmpdir(), "quorpel-bench-worker-"));
await bundleBenchWorker(bundle);
const site = await harness.startSite();

/** A page of the site that also serves the bench worker under /bench/. */
async function open(path = "/about", storage?: Record<string, string>) {
  const tab = await site.open(path, { storage });
  return tab;
}
const routeBench = async (page: Page) =>
  page.context().route(`${site.origin}/bench/**`, (route) =>
    route.fulfill({ path: join(bundle, new URL(route.request().url()).pathname.slice("/bench/".length)), contentType: "text/javascript" }),
  );

interface BareAnswer {
  from?: string;
  unused?: string;
  phases?: Phases;
  total?: number;
  first?: number;
  warm?: number;
  call?: number;
}

/** Asks a fresh bare worker in the page one question. */
async function askBare(page: Page, ask: unknown): Promise<BareAnswer> {
  return page.evaluate(
    (message) =>
      new Promise<BareAnswer>((resolve, reject) => {
        const worker = new Worker("/bench/python-load-worker.js", { type: "module" });
        worker.onmessage = ({ data }) => {
          worker.terminate();
          resolve(data as BareAnswer);
        };
        worker.onerror = (event) => reject(new Error(event.message));
        worker.postMessage(message);
      }),
    ask,
  );
}

async function chromiumFigures(): Promise<StartFigures & { bareFirst: number[]; bareFreshFirst: number[]; bareWarm: number[] }> {
  const fresh: Phases[] = [];
  const image: Phases[] = [];
  const unused: string[] = [];
  const bareFirst: number[] = [];
  const bareFreshFirst: number[] = [];
  const bareWarm: number[] = [];
  for (let i = 0; i < reps; i++) {
    for (const start of ["fresh", "image"] as const) {
      const tab = await open();
      await routeBench(tab.page);
      const answer = await askBare(tab.page, { start, request: PY });
      await tab.context.close();
      if (start === "image" && answer.from !== "snapshot") unused.push(`Chromium: ${answer.unused}`);
      (start === "image" ? image : fresh).push({ ...answer.phases!, total: answer.total! });
      (start === "image" ? bareFirst : bareFreshFirst).push(answer.total! + answer.first!);
      if (start === "image") bareWarm.push(answer.warm!);
    }
  }
  const tab = await open();
  await routeBench(tab.page);
  const wasm = (await askBare(tab.page, { wasm: true })) as unknown as Phases;
  await tab.context.close();
  return { fresh: medians(fresh), image: medians(image), wasm, unused, bareFirst, bareFreshFirst, bareWarm };
}

const node = await nodeFigures();
const chromium = await chromiumFigures();

if (json) {
  console.log(JSON.stringify({ node, chromium: { fresh: chromium.fresh, image: chromium.image, wasm: chromium.wasm, unused: chromium.unused } }));
  await site.stop();
  rmSync(bundle, { recursive: true, force: true });
  process.exit(0);
}

// --- The runner against the bare worker -------------------------------------------------------------
type PageRunner = { runCode(r: unknown): Promise<unknown> };
const withRunner = async () => {
  const tab = await open();
  await routeBench(tab.page);
  await tab.page.evaluate(`import(${JSON.stringify(RUNNER)}).then((module) => { window.runner = module; })`);
  return tab;
};
const timedRuns = (page: Page, req: RunRequest, count: number): Promise<number[]> =>
  page.evaluate(
    async ([r, n]: readonly [unknown, number]) => {
      const { runCode } = (window as unknown as { runner: PageRunner }).runner;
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

const runnerCold: number[] = [];
for (let i = 0; i < reps; i++) {
  const tab = await withRunner();
  runnerCold.push(...(await timedRuns(tab.page, PY, 1)));
  await tab.context.close();
}
const warmTab = await withRunner();
await timedRuns(warmTab.page, PY, 3);
const runnerWarm = await timedRuns(warmTab.page, PY, reps * 10);
const runnerJs = await timedRuns(warmTab.page, JS, reps * 10);
const bareJs: number[] = [];
for (let i = 0; i < reps * 10; i++) {
  // A fresh bare worker per run, as the runner makes one: created, loaded and asked, then ended.
  bareJs.push(
    await warmTab.page.evaluate(
      (message) =>
        new Promise<number>((resolve) => {
          const start = performance.now();
          const worker = new Worker("/bench/python-load-worker.js", { type: "module" });
          worker.onmessage = () => {
            worker.terminate();
            resolve(performance.now() - start);
          };
          worker.postMessage(message);
        }),
      { js: JS } as unknown,
    ),
  );
}
await warmTab.context.close();

// --- Run to verdict on a freshly opened problem page ------------------------------------------------------
const solution = readFileSync(join(harness.ROOT, "content/problems", PROBLEM, "solutions/python.py"), "utf8");
async function runToVerdict(afterMs: number): Promise<number> {
  const tab = await open(`/problems/${PROBLEM}`, { [`quorpel-code:code:${PROBLEM}:python`]: solution });
  const ms = await tab.page.evaluate(async (wait) => {
    const runButton = () => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim().startsWith("Run"));
    while (!runButton()) await new Promise((r) => setTimeout(r, 10));
    const onPage = performance.now();
    if (wait > onPage) await new Promise((r) => setTimeout(r, wait - onPage));
    const start = performance.now();
    runButton()!.click();
    const verdict = () => [...document.querySelectorAll("span")].some((s) => s.textContent === "Accepted");
    while (!verdict()) await new Promise((r) => requestAnimationFrame(r));
    return performance.now() - start;
  }, afterMs);
  await tab.context.close();
  return ms;
}
const verdictAt0: number[] = [];
const verdictAt5: number[] = [];
for (let i = 0; i < reps; i++) {
  verdictAt0.push(await runToVerdict(0));
  verdictAt5.push(await runToVerdict(5_000));
}
await site.stop();
rmSync(bundle, { recursive: true, force: true });

// --- Output ------------------------------------------------------------------------------------------
const ms = (n: number | undefined) => (n === undefined ? "-" : n.toFixed(1)).padStart(9);
console.log(`medians over ${reps} cold starts and ${reps * 10} warm runs, milliseconds`);
for (const [title, key] of [
  ["today's start: fresh interpreter, then the prelude", "fresh"],
  ["new start: from the interpreter image", "image"],
] as const) {
  console.log(`${title.padEnd(56)}      Node  Chromium`);
  for (const phase of Object.keys(chromium[key])) console.log(`  ${phase.padEnd(54)}${ms(node[key][phase])} ${ms(chromium[key][phase])}`);
}
console.log(`${"the wasm file alone".padEnd(56)}      Node  Chromium`);
for (const phase of Object.keys(chromium.wasm)) console.log(`  ${phase.padEnd(54)}${ms(node.wasm[phase])} ${ms(chromium.wasm[phase])}`);
const ratio = (a: number, b: number) => `${(a / b).toFixed(2)}`;
console.log(`cold load, new / today (goal: at most 0.5)              ${ratio(node.image.total!, node.fresh.total!).padStart(9)} ${ratio(chromium.image.total!, chromium.fresh.total!).padStart(9)}`);
for (const reason of [...node.unused, ...chromium.unused]) console.log(`  note: the image was not used once (${reason})`);
console.log("");
const rows: [string, number, string, number][] = [
  ["Python cold start to first result: runner", median(runnerCold), "bare worker, same start + call", median(chromium.bareFirst)],
  ["  (today's start in the bare worker)", median(chromium.bareFreshFirst), "", NaN],
  ["Python warm run: runner", median(runnerWarm), "bare worker, same call", median(chromium.bareWarm)],
  ["JavaScript run: runner (fresh worker)", median(runnerJs), "bare worker, fresh, same call", median(bareJs)],
];
for (const [what, ours, against, theirs] of rows) {
  const reference = Number.isNaN(theirs) ? "" : `   ${against.padEnd(32)} ${theirs.toFixed(1).padStart(9)}   overhead ${(ours - theirs).toFixed(1)}`;
  console.log(`${what.padEnd(44)} ${ours.toFixed(1).padStart(9)}${reference}`);
}
console.log(`Run to verdict on a fresh ${PROBLEM} page (goal: under 1000 after 5 s): pressed at once ${median(verdictAt0).toFixed(0)}, after 5 s ${median(verdictAt5).toFixed(0)}`);
