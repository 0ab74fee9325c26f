// Prints what typing costs in the code pane, measured in Chromium against the built site (npm run build first),
// and, with --against <commit>, against the site that commit builds, side by side in one run. Per key: the time
// from the key's event to the next frame after it was handled, measured in the page (median and 90th
// percentile), in a normal draft (a solution of some thirty lines) and in a 1 MB draft; beside them, one
// synchronous write of the 1 MB draft to storage. Goal: at most one frame (16 ms) per key in a normal draft.
// The normal draft is typed twice: a second after it is pasted, when a page that opens in Python is still
// starting Python in its worker, and again once the page has been open for ten seconds and that is over.
// The references, in the same run: the same editor component alone on an empty page, which also stores every
// edit (scripts/bench/bare-editor.ts): what typing costs the browser and the editor themselves; and a plain text
// box that stores every edit: what any key costs in this measure, the wait for the next frame included. The last
// row is each median less the text box's: the key's own cost, which has to fit in the frame.
// Usage: npm run bench:workspace [-- <keys>] [--against main]
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { runnerImport } from "vite";
import { replaceCode } from "../tests/pages/editor.ts";
import { buildBaselineSite, type BaselineSite } from "./bench/baseline.ts";
import { bundleBareEditor } from "./bench/bundle.ts";

const { module: harness } = await runnerImport<typeof import("../tests/pages/harness/index.ts")>(
  new URL("../tests/pages/harness/index.ts", import.meta.url).pathname,
);
const args = process.argv.slice(2);
const keys = Number(args.find((a) => /^\d+$/.test(a)) ?? 40);
const against = args.includes("--against") ? args[args.indexOf("--against") + 1] : undefined;
const PROBLEM = "two-sum";
const BIG = ("# " + "x".repeat(98) + "\n").repeat(10_000);
// A normal draft: the problem's own solution, repeated to some thirty lines.
const NORMAL = readFileSync(join(harness.ROOT, "content/problems", PROBLEM, "solutions/python.py"), "utf8").repeat(4);
// The editor parses a pasted megabyte in the background; typing is measured once that has settled.
const SETTLE_MS = 5_000;
const LATER_MS = 10_000;

const sorted = (values: number[]) => [...values].sort((a, b) => a - b);
const median = (values: number[]) => sorted(values)[Math.floor(values.length / 2)]!;
const p90 = (values: number[]) => sorted(values)[Math.floor(values.length * 0.9)]!;

// Runs in the page before its own scripts: for every key, the time from its event to the frame after it.
function watchKeys() {
  const times: number[] = [];
  (window as unknown as { keyTimes: number[] }).keyTimes = times;
  window.addEventListener(
    "keydown",
    (event) => {
      const at = event.timeStamp;
      requestAnimationFrame(() => {
        // The frame is drawn after the animation-frame callbacks; a message lands after it.
        const channel = new MessageChannel();
        channel.port1.onmessage = () => times.push(performance.now() - at);
        channel.port2.postMessage(null);
      });
    },
    true,
  );
}

async function paste(page: Page, text: string) {
  if (await page.locator("textarea").count()) {
    await page.locator("textarea").evaluate((box: HTMLTextAreaElement, value) => {
      box.value = value;
      box.focus();
      box.setSelectionRange(value.length, value.length);
    }, text);
    return;
  }
  await replaceCode(page, text);
  await page.keyboard.press("ControlOrMeta+End");
}

async function typing(page: Page): Promise<number[]> {
  const before = await page.evaluate(() => (window as unknown as { keyTimes: number[] }).keyTimes.length);
  for (let i = 0; i < keys; i++) {
    await page.keyboard.press("y");
    await page.waitForFunction((n) => (window as unknown as { keyTimes: number[] }).keyTimes.length > n, before + i);
  }
  return page.evaluate((n) => (window as unknown as { keyTimes: number[] }).keyTimes.slice(n), before);
}

interface Figures {
  normal: number[];
  later: number[];
  big: number[];
  write: number;
}

const BARE_PATH = "/bench/bare-editor.html";
const TEXT_BOX_PATH = "/bench/text-box.html";
const bareDir = mkdtempSync(join(tmpdir(), "quorpel-bare-editor-"));
await bundleBareEditor(bareDir);
const bareScript = readFileSync(join(bareDir, "bare-editor.js"), "utf8");
rmSync(bareDir, { recursive: true, force: true });
const BARE_PAGE =
  '<!doctype html><html><head><meta charset="utf-8"><style>html,body{margin:0;height:100%}#editor{height:100%}</style></head>' +
  '<body><div id="editor"></div><script type="module" src="/bench/bare-editor.js"></script></body></html>';
const TEXT_BOX_PAGE =
  '<!doctype html><html><head><meta charset="utf-8"><style>html,body{margin:0;height:100%}textarea{box-sizing:border-box;width:100%;height:100%}</style></head>' +
  '<body><textarea aria-label="code" oninput="localStorage.setItem(\'bench:text-box\', this.value)"></textarea></body></html>';

async function measure(browser: Browser, origin: string, path: string): Promise<Figures> {
  const context = await browser.newContext({ viewport: { width: 1280, height: 860 } });
  try {
    await context.addInitScript(watchKeys);
    await context.route(`${origin}/bench/*`, (route) =>
      route.request().url().endsWith(".js")
        ? route.fulfill({ contentType: "text/javascript", body: bareScript })
        : route.fulfill({ contentType: "text/html", body: route.request().url().endsWith(TEXT_BOX_PATH) ? TEXT_BOX_PAGE : BARE_PAGE }),
    );
    const page = await context.newPage();
    await page.goto(origin + path);
    await page.locator(".cm-content, textarea").first().waitFor();
    await paste(page, NORMAL);
    await page.waitForTimeout(1_000);
    const normal = await typing(page);
    await page.waitForTimeout(Math.max(0, LATER_MS - (await page.evaluate(() => performance.now()))));
    const later = await typing(page);
    await paste(page, BIG);
    await page.waitForTimeout(SETTLE_MS);
    const big = await typing(page);
    const write = await page.evaluate((text) => {
      const times: number[] = [];
      for (let i = 0; i < 9; i++) {
        const start = performance.now();
        localStorage.setItem("bench:draft", text + i);
        times.push(performance.now() - start);
      }
      localStorage.removeItem("bench:draft");
      return times.sort((a, b) => a - b)[4]!;
    }, BIG);
    return { normal, later, big, write };
  } finally {
    await context.close();
  }
}

let baseline: BaselineSite | undefined;
if (against) {
  console.log(`building ${against} for the comparison…`);
  baseline = buildBaselineSite(harness.ROOT, against);
}
const browser = await harness.launchBrowser();
const ours = await harness.startSiteServer();
const theirs = baseline ? await harness.startSiteServer(baseline.dist) : undefined;
try {
  // Alternating, so that both see the same machine.
  const page = `/problems/${PROBLEM}`;
  const runs: { name: string; origin: string; path: string; figures: Figures[] }[] = [
    { name: "this checkout", origin: ours.origin, path: page, figures: [] },
    ...(theirs ? [{ name: against!, origin: theirs.origin, path: page, figures: [] }] : []),
    { name: "the editor alone", origin: ours.origin, path: BARE_PATH, figures: [] },
    { name: "a plain text box", origin: ours.origin, path: TEXT_BOX_PATH, figures: [] },
  ];
  for (let round = 0; round < 2; round++) for (const run of runs) run.figures.push(await measure(browser, run.origin, run.path));
  const f = (n: number) => `${n.toFixed(1)} ms`.padStart(9);
  console.log(`per key, from its event to the next frame, ${keys} keys twice: median / 90th percentile (goal: a normal draft at most 16 ms)`);
  console.log(`${"".padEnd(22)}${runs.map((run) => run.name.padStart(24)).join("")}`);
  const row = (label: string, pick: (fig: Figures) => number[]) =>
    console.log(`${label.padEnd(22)}${runs.map((run) => { const all = run.figures.flatMap(pick); return `${f(median(all))} /${f(p90(all))}`.padStart(24); }).join("")}`);
  row("a normal draft", (fig) => fig.normal);
  row("the same, 10 s in", (fig) => fig.later);
  row("a 1 MB draft", (fig) => fig.big);
  const floor = median(runs.at(-1)!.figures.flatMap((fig) => fig.normal));
  console.log(`${"normal, less text box".padEnd(22)}${runs.map((run) => f(median(run.figures.flatMap((fig) => fig.normal)) - floor).padStart(24)).join("")}`);
  console.log(`${"one write of 1 MB".padEnd(22)}${runs.map((run) => f(median(run.figures.map((fig) => fig.write))).padStart(24)).join("")}`);
} finally {
  await browser.close();
  await ours.close();
  await theirs?.close();
  baseline?.remove();
}
