// Prints what the site costs, measured side by side in one run against the built site (npm run build first):
// - per page ("/", "/list" and a problem page), under a 4x CPU slowdown in Chromium: the time to interactive
//   of the page against the same page with its scripts removed (the static page), and the script the page
//   runs before it is interactive, as bytes of the files it fetched (their decoded sizes, from the resource
//   timings) and of its inline scripts;
// - the time of a full build, and per page type the HTML bytes (smallest, median and largest page).
// Time to interactive: the end of the last main-thread task longer than 50 ms before a five-second quiet
// window, and at least the first contentful paint. Blocking time: what those tasks after the first contentful
// paint last beyond 50 ms each, summed; it tells how long input waits while the page starts.
// With --explain, a build with source maps is loaded once more per page with the tracer on, and each long task
// that ends after the goal's limit is printed with the packages and site files whose code took its time.
// Usage: npm run bench:pages [-- <runs>] [--explain]
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser } from "playwright-core";
import { runnerImport } from "vite";
import { traceLongTasks } from "./bench/long-tasks.ts";

const { module: harness } = await runnerImport<typeof import("../tests/pages/harness/index.ts")>(
  new URL("../tests/pages/harness/index.ts", import.meta.url).pathname,
);
const args = process.argv.slice(2);
const runs = Number(args.find((a) => /^\d+$/.test(a)) ?? 5);
const explain = args.includes("--explain");
const SLOWDOWN = 4;
const GOAL = 1.8;
const QUIET_MS = 5_000;
const PAGES = ["/", "/list", "/problems/two-sum"];

const median = (values: number[]): number => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;

interface Measured {
  tti: number;
  blocking: number;
  fcp: number;
  scriptBytes: number;
  scriptFiles: number;
}

// Every long task of the page, kept on its window for the measurement (page.evaluate's functions run in the
// page, so they cast the window themselves).
type LongTasks = { start: number; duration: number }[];

// Runs in the page before its own scripts.
function watchLongTasks() {
  const tasks: LongTasks = [];
  (window as unknown as { longTasks: LongTasks }).longTasks = tasks;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) tasks.push({ start: entry.startTime, duration: entry.duration });
  }).observe({ type: "longtask", buffered: true });
}

const STRIP_SCRIPTS = /<script\b[^>]*>[\s\S]*?<\/script>/gi;

async function measure(browser: Browser, origin: string, path: string, scripts: boolean): Promise<Measured> {
  const context = await browser.newContext({ viewport: { width: 1280, height: 860 } });
  try {
    await context.addInitScript(watchLongTasks);
    if (!scripts) {
      // The same document and style sheets, with every script removed: what the page costs without its code.
      await context.route(`${origin}${path}`, async (route) => {
        const response = await route.fetch();
        await route.fulfill({ response, body: (await response.text()).replace(STRIP_SCRIPTS, "") });
      });
    }
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
    await page.goto(origin + path, { waitUntil: "load" });
    for (;;) {
      await page.waitForTimeout(500);
      const quiet = await page.evaluate(
        (ms) => performance.now() - Math.max(0, ...(window as unknown as { longTasks: LongTasks }).longTasks.map((t) => t.start + t.duration)) >= ms,
        QUIET_MS,
      );
      if (quiet) break;
    }
    return await page.evaluate(() => {
      const tasks = (window as unknown as { longTasks: LongTasks }).longTasks;
      const fcp = performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? 0;
      const files = (performance.getEntriesByType("resource") as PerformanceResourceTiming[]).filter((entry) => /\.m?js(\?|$)/.test(entry.name));
      const inline = [...document.querySelectorAll("script:not([src])")].reduce((n, s) => n + new TextEncoder().encode(s.textContent ?? "").length, 0);
      return {
        tti: Math.max(fcp, ...tasks.map((t) => t.start + t.duration)),
        blocking: tasks.filter((t) => t.start >= fcp).reduce((sum, t) => sum + Math.max(0, t.duration - 50), 0),
        fcp,
        scriptBytes: inline + files.reduce((n, entry) => n + entry.decodedBodySize, 0),
        scriptFiles: files.length,
      };
    });
  } finally {
    await context.close();
  }
}

const kb = (n: number) => `${(n / 1024).toFixed(1)} KB`;
const s = (ms: number) => `${(ms / 1000).toFixed(2)} s`;

/** Builds the site into `out`; the seconds it took. */
function buildSite(out: string, env: Record<string, string> = {}): number {
  const started = performance.now();
  const build = spawnSync(process.execPath, [join(harness.ROOT, "node_modules/astro/bin/astro.mjs"), "build", "--outDir", out], {
    cwd: harness.ROOT,
    encoding: "utf8",
    env: { ...process.env, ...env, PATH: `${join(harness.ROOT, "node_modules/.bin")}:${process.env.PATH}` },
  });
  if (build.status !== 0) {
    console.error(build.stderr || build.stdout);
    process.exit(1);
  }
  return (performance.now() - started) / 1000;
}

// Time to interactive against the static page, alternating so that both see the same machine.
const server = await harness.startSiteServer();
const browser = await harness.launchBrowser();
const staticTtis = new Map<string, number>();
console.log(`time to interactive under a ${SLOWDOWN}x CPU slowdown, median of ${runs} loads (goal: at most ${GOAL}x the static page)`);
console.log(["page", "with scripts", "static page", "ratio", "first paint", "blocking time", "script run before interactive (files)"].join(" | "));
for (const path of PAGES) {
  const full: Measured[] = [];
  const bare: Measured[] = [];
  for (let i = 0; i < runs; i++) {
    full.push(await measure(browser, server.origin, path, true));
    bare.push(await measure(browser, server.origin, path, false));
  }
  const tti = median(full.map((m) => m.tti));
  const staticTti = median(bare.map((m) => m.tti));
  staticTtis.set(path, staticTti);
  console.log([
    path,
    s(tti),
    s(staticTti),
    `${(tti / staticTti).toFixed(2)}x`,
    `${s(median(full.map((m) => m.fcp)))} / ${s(median(bare.map((m) => m.fcp)))}`,
    `${s(median(full.map((m) => m.blocking)))} / ${s(median(bare.map((m) => m.blocking)))}`,
    `${kb(median(full.map((m) => m.scriptBytes)))} (${median(full.map((m) => m.scriptFiles))} files)`,
  ].join(" | "));
}
await server.close();

if (explain) {
  const mapped = mkdtempSync(join(tmpdir(), "quorpel-bench-maps-"));
  buildSite(mapped, { QUORPEL_SOURCE_MAPS: "1" });
  const mappedServer = await harness.startSiteServer(mapped);
  console.log("");
  console.log(`long tasks ending after ${GOAL}x the static page, one traced load each, with who ran in them (shares of the sampled time)`);
  for (const path of PAGES) {
    const after = GOAL * staticTtis.get(path)!;
    const tasks = await traceLongTasks({ browser, origin: mappedServer.origin, dist: mapped, path, slowdown: SLOWDOWN, after, waitMs: QUIET_MS });
    console.log(`${path} (after ${s(after)}): ${tasks.length === 0 ? "none" : `${tasks.length}, ${Math.round(tasks.reduce((n, t) => n + t.duration, 0))} ms in all`}`);
    for (const task of tasks) {
      const shown = task.owners.filter((o) => o.share >= 0.05).map((o) => `${o.owner} ${Math.round(o.share * 100)}%`);
      console.log(`  ${s(task.start)} +${Math.round(task.duration)} ms: ${shown.join(", ")}`);
    }
  }
  await mappedServer.close();
  rmSync(mapped, { recursive: true, force: true });
}
await browser.close();

// A full build into a folder of its own, and the HTML bytes of each page type.
const out = mkdtempSync(join(tmpdir(), "quorpel-bench-"));
const buildSeconds = buildSite(out);
const bytes = (file: string) => statSync(join(out, file)).size;
const problemFiles = readdirSync(join(out, "problems")).map((f) => `problems/${f}`);
const hasCodeGroups = (file: string) => readFileSync(join(out, file), "utf8").includes("<code-tabs");
const bySize = (files: string[]) => [...files].sort((a, b) => bytes(a) - bytes(b));
const types: { name: string; files: string[] }[] = [
  { name: "roadmap", files: ["index.html"] },
  { name: "problem list", files: ["list.html"] },
  { name: "about", files: ["about.html"] },
  { name: "problem, with code groups", files: bySize(problemFiles.filter(hasCodeGroups)) },
  { name: "problem, no code group", files: bySize(problemFiles.filter((f) => !hasCodeGroups(f))) },
].filter((t) => t.files.length > 0);
console.log("");
console.log(`site build: ${buildSeconds.toFixed(1)} s (${problemFiles.length} problem pages)`);
console.log(["page type", "pages", "HTML smallest / median / largest"].join(" | "));
for (const type of types) {
  const sorted = bySize(type.files);
  console.log([type.name, String(sorted.length), `${kb(bytes(sorted[0]!))} / ${kb(bytes(sorted[Math.floor(sorted.length / 2)]!))} / ${kb(bytes(sorted.at(-1)!))}`].join(" | "));
}
rmSync(out, { recursive: true, force: true });
