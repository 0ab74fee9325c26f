// Prints what the glass lens costs, measured in Chromium (software WebGL2) against the built site: the frame
// time of a slide and of a drag on the problem page's Problem/Code switch, with the lens and its painted
// backdrop against the same page with the lens off (WebGL2 switched off, so the CSS highlight moves alone), the
// main-thread time of the page's frame callbacks in those frames, and the time of one backdrop paint of the
// problem page's code pane. Medians and 95th percentiles, side by side in one run.
// Usage: npm run build && npm run bench:glass
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { build, runnerImport } from "vite";

const { module: harness } = await runnerImport<typeof import("../tests/pages/harness/index.ts")>(
  new URL("../tests/pages/harness/index.ts", import.meta.url).pathname,
);

const PROBLEM = "/problems/two-sum";
const SLIDES = 12;
const SLIDE_MS = 900;
const DRAGS = 4;
const DRAG_MS = 2000;
const PAINTS = 40;

const quantile = (values: number[], q: number) => {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const ms = (n: number) => (Number.isNaN(n) ? "-" : `${n.toFixed(1)} ms`);
const figures = (values: number[]) => `${ms(quantile(values, 0.5))} / ${ms(quantile(values, 0.95))}`;

interface Frames {
  /** Time between consecutive frames. */
  intervals: number[];
  /** Main-thread time of the page's own frame callbacks, per frame. */
  work: number[];
}

/** Records every frame's time and the time the page's frame callbacks take in it, while recording is on. */
async function installRecorder(page: Page) {
  await page.evaluate(() => {
    const record = { on: false, times: [] as number[], work: new Map<number, number>() };
    (window as unknown as { benchRecord: typeof record }).benchRecord = record;
    const raf = window.requestAnimationFrame.bind(window);
    const loop = (ts: number) => {
      if (record.on) record.times.push(ts);
      raf(loop);
    };
    raf(loop);
    window.requestAnimationFrame = (callback) =>
      raf((ts) => {
        const start = performance.now();
        callback(ts);
        if (record.on) record.work.set(ts, (record.work.get(ts) ?? 0) + performance.now() - start);
      });
  });
}

const recording = (page: Page, on: boolean) =>
  page.evaluate((value) => {
    const record = (window as unknown as { benchRecord: { on: boolean; times: number[] } }).benchRecord;
    record.on = value;
    // a gap between recordings is not a frame
    if (value) record.times.push(-1);
  }, on);

async function takeFrames(page: Page): Promise<Frames> {
  return page.evaluate(() => {
    const record = (window as unknown as { benchRecord: { times: number[]; work: Map<number, number> } }).benchRecord;
    const intervals: number[] = [];
    for (let i = 1; i < record.times.length; i++) if (record.times[i - 1] >= 0 && record.times[i] >= 0) intervals.push(record.times[i] - record.times[i - 1]);
    const work = record.times.filter((t) => t >= 0).map((t) => record.work.get(t) ?? 0);
    record.times.length = 0;
    record.work.clear();
    return { intervals, work };
  });
}

async function centre(page: Page, name: string) {
  const box = (await page.getByRole("radio", { name, exact: true }).boundingBox())!;
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

/** Opens the problem page narrow enough for the Problem/Code switch, ready for the lens if the page has one. */
async function openSwitch(browser: Browser, origin: string) {
  const tab = await harness.openTab(browser, origin + PROBLEM, { viewport: { width: 800, height: 900 } });
  await tab.page.waitForLoadState("networkidle");
  await tab.page.waitForTimeout(500);
  await installRecorder(tab.page);
  return tab;
}

async function slides(page: Page): Promise<Frames> {
  for (let i = 0; i < SLIDES; i++) {
    const to = await centre(page, i % 2 === 0 ? "Code" : "Problem");
    await recording(page, true);
    await page.mouse.click(to.x, to.y);
    await page.waitForTimeout(SLIDE_MS);
    await recording(page, false);
    await page.waitForTimeout(200);
  }
  return takeFrames(page);
}

async function drags(page: Page): Promise<Frames> {
  const selected = await page.getByRole("radio", { checked: true }).textContent();
  const [a, b] = [await centre(page, selected!), await centre(page, selected === "Code" ? "Problem" : "Code")];
  for (let i = 0; i < DRAGS; i++) {
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await recording(page, true);
    const start = Date.now();
    while (Date.now() - start < DRAG_MS) {
      const f = (1 - Math.cos(((Date.now() - start) / 700) * Math.PI)) / 2;
      await page.mouse.move(a.x + (b.x - a.x) * f, a.y);
    }
    await recording(page, false);
    // dropped back where it started: the selection stays
    await page.mouse.move(a.x, a.y, { steps: 4 });
    await page.mouse.up();
    await page.waitForTimeout(800);
  }
  return takeFrames(page);
}

async function painterSource(): Promise<string> {
  const result = await build({
    configFile: false,
    logLevel: "silent",
    build: { write: false, minify: true, lib: { entry: join(harness.ROOT, "site/ui/glass/backdrop.ts"), formats: ["iife"], name: "QuorpelBackdrop" } },
  });
  return ((Array.isArray(result) ? result[0] : result) as { output: { code: string }[] }).output[0].code;
}

/** Times of painting the code pane's panel (what lies under and around a lens there) into a canvas. */
async function codePanePaints(browser: Browser, origin: string, source: string): Promise<{ times: number[]; elements: number }> {
  const tab = await harness.openTab(browser, origin + PROBLEM, { viewport: { width: 1280, height: 860 } });
  await tab.page.waitForLoadState("networkidle");
  await tab.page.locator(".cm-content").waitFor();
  await tab.page.evaluate(source);
  const result = await tab.page.evaluate(async (count) => {
    const { paintPage } = (window as unknown as { QuorpelBackdrop: typeof import("../site/ui/glass/backdrop.ts") }).QuorpelBackdrop;
    const pane = document.querySelector(".cm-editor")!.closest('[data-slot="resizable-panel"]')!;
    const r = pane.getBoundingClientRect();
    const canvas = document.createElement("canvas");
    canvas.width = Math.ceil(r.width);
    canvas.height = Math.ceil(r.height);
    const ctx = canvas.getContext("2d")!;
    const times: number[] = [];
    for (let i = 0; i < count; i++) {
      ctx.reset();
      const start = performance.now();
      paintPage(ctx, pane, { origin: r, region: { left: r.left, top: r.top, right: r.right, bottom: r.bottom } });
      times.push(performance.now() - start);
      await new Promise((done) => setTimeout(done, 10));
    }
    return { times, elements: pane.querySelectorAll("*").length };
  }, PAINTS);
  await tab.close();
  return result;
}

const server = await harness.startSiteServer();
const withLens = await harness.launchBrowser(["--use-angle=swiftshader", "--enable-unsafe-swiftshader"]);
const withoutLens = await harness.launchBrowser(["--disable-webgl2"]);
try {
  const results: Record<string, { slide: Frames; drag: Frames }> = {};
  for (const [name, browser] of [
    ["lens on", withLens],
    ["lens off", withoutLens],
  ] as const) {
    const tab = await openSwitch(browser, server.origin);
    results[name] = { slide: await slides(tab.page), drag: await drags(tab.page) };
    await tab.close();
  }
  const paints = await codePanePaints(withLens, server.origin, await painterSource());

  const on = results["lens on"];
  const off = results["lens off"];
  const rows: [string, string, string][] = [
    ["slide: frame time", figures(on.slide.intervals), figures(off.slide.intervals)],
    ["slide: frame callbacks", figures(on.slide.work), figures(off.slide.work)],
    ["drag: frame time", figures(on.drag.intervals), figures(off.drag.intervals)],
    ["drag: frame callbacks", figures(on.drag.work), figures(off.drag.work)],
  ];
  const width = [26, 24, 24];
  const line = (cells: string[]) => cells.map((c, i) => c.padEnd(width[i])).join("");
  console.log(`Glass lens on ${PROBLEM} (800 x 900), Chromium with software WebGL2; median / 95th percentile`);
  console.log(line(["", "lens on", "lens off"]));
  for (const row of rows) console.log(line(row));
  console.log(
    `frames measured: slides ${on.slide.intervals.length} / ${off.slide.intervals.length}, drags ${on.drag.intervals.length} / ${off.drag.intervals.length}`,
  );
  console.log(`one backdrop paint of the code pane (${paints.elements} elements, ${PAINTS} paints): ${figures(paints.times)}`);
} finally {
  await withLens.close();
  await withoutLens.close();
  await server.close();
}
