// The glass lens over the segmented controls in Chromium (software WebGL2), and the control without it: with
// WebGL2 switched off, under reduced motion, after a keyboard change and after a lost context the CSS highlight
// moves alone and selection works as before. Screenshots of the lens go to test-results/glass/.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { launchBrowser, openTab, ROOT, startSiteServer, type SiteServer, type Tab, type TabOptions } from "./harness";

// Software WebGL2 (SwiftShader) even where the browser would not fall back to it on its own.
const SOFTWARE_GL = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
const SHOTS = join(ROOT, "test-results", "glass");

let server: SiteServer;
let withGl: Browser;
let withoutGl: Browser;

beforeAll(async () => {
  mkdirSync(SHOTS, { recursive: true });
  server = await startSiteServer();
  [withGl, withoutGl] = await Promise.all([launchBrowser(SOFTWARE_GL), launchBrowser(["--disable-webgl2"])]);
});

afterAll(async () => {
  await withGl?.close();
  await withoutGl?.close();
  await server?.close();
});

interface Control {
  path: string;
  group: string;
  /** The selected option at load, and another one. */
  from: string;
  to: string;
  options: TabOptions;
}

const CONTROLS: Control[] = [
  { path: "/", group: "Difficulty", from: "All", to: "Hard", options: { colorScheme: "light" } },
  // the workspace's switch shows below 64rem; JavaScript as the run language, since a page that opens in Python
  // starts its worker once idle, and the runtime's downloads would keep the network from going quiet
  {
    path: "/problems/two-sum",
    group: "Show",
    from: "Problem",
    to: "Code",
    options: { colorScheme: "dark", viewport: { width: 800, height: 900 }, storage: { "quorpel-code:run-language": "javascript" } },
  },
];

const open = (browser: Browser, control: Control, options: TabOptions = {}) =>
  openTab(browser, server.origin + control.path, { ...control.options, ...options });

const hostOf = (control: Control) => `[role="radiogroup"][aria-label="${control.group}"]`;
const option = (page: Page, name: string) => page.getByRole("radio", { name, exact: true });

/** Waits until the lens has started on the control and the control has been seen on screen. */
async function lensReady(page: Page, control: Control) {
  await page.waitForFunction((host) => (document.querySelector(host) as HTMLElement | null)?.style.touchAction === "pan-y", hostOf(control));
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

/**
 * Puts the page's animation frames on a clock the test can slow down or stop (at speed 0 no frame runs, so the
 * lens stays as last drawn), counts the frames asked for, and records whether the host ever showed a drawn lens.
 */
async function instrument(page: Page, control: Control) {
  await page.evaluate((host) => {
    const w = window as unknown as Record<string, unknown>;
    const raf = window.requestAnimationFrame.bind(window);
    let speed = 1;
    let last: number | null = null;
    let now = 0;
    const held: FrameRequestCallback[] = [];
    const canvas = document.querySelector(host)!.querySelector("canvas")!;
    /** The lens's centre along x in viewport px, from the pixels it drew; null while nothing is drawn. */
    const lensX = () => {
      if (canvas.width === 0 || canvas.height === 0) return null;
      const data = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
      let count = 0;
      let sum = 0;
      for (let i = 3; i < data.length; i += 4)
        if (data[i] > 8) {
          count += 1;
          sum += ((i - 3) / 4) % canvas.width;
        }
      const rect = canvas.getBoundingClientRect();
      return count ? rect.left + (sum / count) * (rect.width / canvas.width) : null;
    };
    let stopPast: ((x: number | null) => boolean) | null = null;
    const schedule = (callback: FrameRequestCallback) =>
      raf((ts) => {
        if (last === null) {
          last = ts;
          now ||= ts;
        }
        now += (ts - last) * speed;
        last = ts;
        callback(now);
        // Stopped right after the frame that drew the lens past the mark, however slow the test is to look.
        if (stopPast && speed > 0 && stopPast(lensX())) {
          stopPast = null;
          speed = 0;
        }
      });
    w.glassStopPast = (from: number, to: number, share: number) => {
      stopPast = (x) => x !== null && Math.abs(x - from) > share * Math.abs(to - from);
    };
    w.glassSpeed = (s: number) => {
      speed = s;
      if (s > 0) {
        last = null;
        held.splice(0).forEach(schedule);
      }
    };
    w.glassFrames = 0;
    window.requestAnimationFrame = (callback) => {
      w.glassFrames = (w.glassFrames as number) + 1;
      if (speed > 0) return schedule(callback);
      held.push(callback);
      return -1;
    };
    w.glassSeen = false;
    const element = document.querySelector(host)!;
    new MutationObserver(() => {
      if (element.hasAttribute("data-glass-moving")) w.glassSeen = true;
    }).observe(element, { attributes: true, attributeFilter: ["data-glass-moving"] });
  }, hostOf(control));
}

const setSpeed = (page: Page, speed: number) => page.evaluate((s) => (window as unknown as { glassSpeed(s: number): void }).glassSpeed(s), speed);

interface Look {
  moving: boolean;
  traveling: boolean;
  checked: string[];
  /** Pixels the lens canvas covers, and their centre along x in viewport px. */
  lensPixels: number;
  lensX: number;
  highlightOpacity: string | null;
  seen: boolean;
}

async function look(page: Page, control: Control): Promise<Look> {
  return page.evaluate((selector) => {
    const host = document.querySelector(selector)!;
    const canvas = host.querySelector("canvas")!;
    let lensPixels = 0;
    let sum = 0;
    if (canvas.width > 0 && canvas.height > 0) {
      const data = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
      for (let i = 3; i < data.length; i += 4)
        if (data[i] > 8) {
          lensPixels += 1;
          sum += ((i - 3) / 4) % canvas.width;
        }
    }
    const rect = canvas.getBoundingClientRect();
    const highlight = host.querySelector("[data-glass-highlight]");
    return {
      moving: host.hasAttribute("data-glass-moving"),
      traveling: host.hasAttribute("data-glass-traveling"),
      checked: [...host.querySelectorAll('[role="radio"][aria-checked="true"]')].map((e) => e.textContent ?? ""),
      lensPixels,
      lensX: lensPixels ? rect.left + (sum / lensPixels) * (rect.width / canvas.width) : 0,
      highlightOpacity: highlight ? getComputedStyle(highlight).opacity : null,
      seen: (window as unknown as { glassSeen: boolean }).glassSeen,
    };
  }, hostOf(control));
}

async function centreX(page: Page, name: string): Promise<number> {
  const box = (await option(page, name).boundingBox())!;
  return box.x + box.width / 2;
}

async function shot(page: Page, control: Control, name: string) {
  const box = (await page.locator(hostOf(control)).boundingBox())!;
  await page.screenshot({
    path: join(SHOTS, `${control.group.toLowerCase()}-${name}.png`),
    clip: { x: box.x - 24, y: box.y - 24, width: box.width + 48, height: box.height + 72 },
  });
}

const waitFor = (page: Page, control: Control, test: (l: Look) => boolean) =>
  expect.poll(async () => test(await look(page, control)), { timeout: 15_000, interval: 50 }).toBe(true);

/** Clicks an option and waits until its glide has come and gone. */
async function clickAndSettle(page: Page, control: Control, name: string) {
  await page.evaluate(() => ((window as unknown as { glassSeen: boolean }).glassSeen = false));
  await option(page, name).click();
  await waitFor(page, control, (l) => l.seen && !l.moving && l.lensPixels === 0 && l.checked[0] === name);
}

async function pressAt(page: Page, name: string) {
  const box = (await option(page, name).boundingBox())!;
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
}

async function dragTo(page: Page, name: string) {
  const box = (await option(page, name).boundingBox())!;
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2, { steps: 8 });
}

describe.each(CONTROLS)("the lens on $group", (control) => {
  let tab: Tab;
  let page: Page;
  beforeAll(async () => {
    tab = await open(withGl, control);
    page = tab.page;
    await lensReady(page, control);
    await instrument(page, control);
  });
  // Closing fails on any console error or policy violation the page reported.
  afterAll(() => tab?.close());

  it("glides from the old option to the new one on a click, then gives way to the CSS highlight", async () => {
    // the lens lifts on the old option; it is stopped and photographed a third of the way to the new one
    const [from, to] = [await centreX(page, control.from), await centreX(page, control.to)];
    await page.evaluate(([a, b]) => (window as unknown as { glassStopPast(a: number, b: number, s: number): void }).glassStopPast(a, b, 0.3), [from, to]);
    await setSpeed(page, 0.12);
    // Clicked from the page: a pointer whose release comes over 100 ms after its press (a busy machine) lifts the
    // lens under the pointer instead. The pointer's own ways to select are the next test's.
    await option(page, control.to).evaluate((element) => (element as HTMLElement).click());
    let mid: Look;
    try {
      await waitFor(page, control, (l) => l.moving && l.lensPixels > 0 && Math.abs(l.lensX - from) > 0.3 * Math.abs(to - from));
      mid = await look(page, control);
      await shot(page, control, "slide-mid");
    } finally {
      await setSpeed(page, 1);
    }
    expect(mid.checked).toEqual([control.to]);
    expect(mid.traveling).toBe(true);
    expect(mid.highlightOpacity).toBe("0");
    expect(Math.abs(mid.lensX - from)).toBeLessThan(Math.abs(to - from) - 4);

    await waitFor(page, control, (l) => !l.moving && l.lensPixels === 0);
    const rest = await look(page, control);
    await shot(page, control, "after-slide");
    expect(rest).toMatchObject({ traveling: false, checked: [control.to], highlightOpacity: "1" });

    // Nothing moves: the frame loop has stopped.
    const frames = await page.evaluate(() => (window as unknown as { glassFrames: number }).glassFrames);
    await page.waitForTimeout(500);
    expect(await page.evaluate(() => (window as unknown as { glassFrames: number }).glassFrames)).toBe(frames);
  });

  it("lifts under a held press, follows a drag and selects the option it is dropped on", async () => {
    await clickAndSettle(page, control, control.from);

    // held on another option: the lens grows under the finger and stays there
    await pressAt(page, control.to);
    await waitFor(page, control, (l) => l.moving && l.lensPixels > 0);
    await page.waitForTimeout(700);
    const held = await look(page, control);
    await shot(page, control, "held");
    expect(held.lensX).toBeCloseTo(await centreX(page, control.to), -1);
    expect(held.highlightOpacity).toBe("0");

    // dropped back on the selected option: nothing is selected, and the lens springs back and goes
    await dragTo(page, control.from);
    const fromX = await centreX(page, control.from);
    await waitFor(page, control, (l) => l.lensPixels > 0 && Math.abs(l.lensX - fromX) <= 5);
    await shot(page, control, "drag");
    await page.mouse.up();
    await waitFor(page, control, (l) => !l.moving && l.lensPixels === 0);
    expect((await look(page, control)).checked).toEqual([control.from]);

    // pressed on the selected option (the lens swells in place), dragged and dropped on another: selected
    await pressAt(page, control.from);
    await waitFor(page, control, (l) => l.moving);
    await dragTo(page, control.to);
    await page.mouse.up();
    await waitFor(page, control, (l) => !l.moving && l.lensPixels === 0 && l.checked[0] === control.to);
    expect((await look(page, control)).highlightOpacity).toBe("1");
  });

  it("lets a keyboard change move the CSS highlight alone", async () => {
    await page.evaluate(() => ((window as unknown as { glassSeen: boolean }).glassSeen = false));
    await option(page, control.to).focus();
    await page.keyboard.press("ArrowLeft");
    await waitFor(page, control, (l) => l.checked[0] !== control.to);
    await page.waitForTimeout(300);
    const after = await look(page, control);
    expect(after).toMatchObject({ seen: false, moving: false, lensPixels: 0, highlightOpacity: "1" });
  });
});

describe("the lens's renderer", () => {
  const control = CONTROLS[0];

  it("makes one WebGL2 context for the page, and on a lost context leaves the control to its CSS highlight", async () => {
    const tab = await open(withGl, control);
    const page = tab.page;
    await tab.context.addInitScript(() => {
      const contexts: WebGL2RenderingContext[] = [];
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (this: HTMLCanvasElement, kind: string, ...rest: unknown[]) {
        const context = (getContext as (...args: unknown[]) => RenderingContext | null).call(this, kind, ...rest);
        if (kind === "webgl2" && context) contexts.push(context as WebGL2RenderingContext);
        return context;
      } as typeof getContext;
      (window as unknown as { glassContexts: WebGL2RenderingContext[] }).glassContexts = contexts;
    });
    await page.reload();
    await lensReady(page, control);
    await instrument(page, control);
    for (const name of [control.to, control.from]) await clickAndSettle(page, control, name);
    expect(await page.evaluate(() => (window as unknown as { glassContexts: unknown[] }).glassContexts.length)).toBe(1);

    await setSpeed(page, 0.1);
    await option(page, control.to).click();
    await waitFor(page, control, (l) => l.moving && l.lensPixels > 0);
    await page.evaluate(() => (window as unknown as { glassContexts: WebGL2RenderingContext[] }).glassContexts[0].getExtension("WEBGL_lose_context")!.loseContext());
    await waitFor(page, control, (l) => !l.moving && l.lensPixels === 0);
    expect(await look(page, control)).toMatchObject({ checked: [control.to], highlightOpacity: "1" });

    // the lost renderer draws nothing more; the control goes on selecting
    await setSpeed(page, 1);
    await page.evaluate(() => ((window as unknown as { glassSeen: boolean }).glassSeen = false));
    await option(page, control.from).click();
    await waitFor(page, control, (l) => l.checked[0] === control.from);
    await page.waitForTimeout(300);
    expect(await look(page, control)).toMatchObject({ seen: false, lensPixels: 0, highlightOpacity: "1" });
    await tab.close();
  });

  it("makes no context for a control the layout hides, and starts the lens once it shows", async () => {
    const workspace = CONTROLS[1];
    const tab = await open(withGl, workspace, { viewport: { width: 1280, height: 900 } });
    const { page } = tab;
    await page.waitForLoadState("networkidle");
    await page.waitForTimeout(500);
    const engineRequests = () => page.evaluate(() => performance.getEntriesByType("resource").filter((e) => /\/lens\.[^/]*\.js$/.test(e.name)).length);
    expect(await engineRequests()).toBe(0);
    expect(await page.locator(hostOf(workspace)).evaluate((host: HTMLElement) => host.style.touchAction)).toBe("");

    await page.setViewportSize({ width: 800, height: 900 });
    await lensReady(page, workspace);
    expect(await engineRequests()).toBe(1);
    await tab.close();
  });
});

describe.each([
  ["without WebGL2", () => withoutGl, {}],
  ["under reduced motion", () => withGl, { reducedMotion: "reduce" } as TabOptions],
] as const)("the control %s", (_, browser, options) => {
  it.each(CONTROLS)("selects by click and keyboard on $group, with the CSS highlight alone", async (control) => {
    const tab = await open(browser(), control, options);
    const page = tab.page;
    const messages: string[] = [];
    page.on("console", (message) => messages.push(message.text()));
    await page.waitForLoadState("networkidle");
    await instrument(page, control);

    await option(page, control.to).click();
    await waitFor(page, control, (l) => l.checked[0] === control.to);
    await option(page, control.to).press("ArrowLeft");
    await waitFor(page, control, (l) => l.checked[0] !== control.to);
    await option(page, control.from).click();
    await waitFor(page, control, (l) => l.checked[0] === control.from);
    // as ever, a press on one option released on another selects nothing
    await pressAt(page, control.to);
    await dragTo(page, control.from === "All" ? "Medium" : control.from);
    await page.mouse.up();
    await page.waitForTimeout(300);
    expect(await look(page, control)).toMatchObject({ seen: false, moving: false, lensPixels: 0, checked: [control.from], highlightOpacity: "1" });
    expect(messages.filter((m) => m.includes("liquid-glass"))).toEqual([]);
    await tab.close();
  });
});

// --- Backdrop painting ---------------------------------------------------------------------------------------

// The painters, bundled for the page: the built site keeps them inside the lens's own chunk.
async function painterSource(): Promise<string> {
  const { build } = await import("vite");
  const result = await build({
    configFile: false,
    logLevel: "silent",
    build: { write: false, minify: false, lib: { entry: join(ROOT, "site/ui/glass/backdrop.ts"), formats: ["iife"], name: "QuorpelBackdrop" } },
  });
  const output = (Array.isArray(result) ? result[0] : result) as { output: { code: string }[] };
  return output.output[0].code;
}

interface Region {
  left: number;
  top: number;
  width: number;
  height: number;
}

interface Difference {
  /** Mean of each pixel's largest channel difference, 0 to 255. */
  mean: number;
  /** Share of pixels whose largest channel difference exceeds 64. */
  off: number;
}

/**
 * Paints the region of the page's body into a canvas and compares it with a screenshot of the same region; both
 * pictures are kept beside the lens's screenshots.
 */
async function paintedAgainstShot(page: Page, region: Region, name: string): Promise<Difference> {
  const png = (
    await page.screenshot({ path: join(SHOTS, `${name}-screenshot.png`), clip: { x: region.left, y: region.top, width: region.width, height: region.height } })
  ).toString("base64");
  const { picture, ...difference } = await page.evaluate(
    async ({ png, region }) => {
      const { paintPage } = (window as unknown as { QuorpelBackdrop: typeof import("../../site/ui/glass/backdrop.ts") }).QuorpelBackdrop;
      const { left, top, width, height } = region;
      const canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      const ctx = canvas.getContext("2d", { willReadFrequently: true })!;
      const paint = () => {
        ctx.reset();
        ctx.fillStyle = getComputedStyle(document.documentElement).backgroundColor;
        ctx.fillRect(0, 0, width, height);
        let stale = false;
        paintPage(ctx, document.body, { origin: { left, top }, region: { left, top, right: left + width, bottom: top + height }, onStale: () => (stale = true) });
        return () => stale;
      };
      // Images that were still loading are painted once they have loaded.
      const stale = paint();
      await new Promise((done) => setTimeout(done, 300));
      if (stale()) paint();
      const painted = ctx.getImageData(0, 0, width, height).data;
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const shotCtx = new OffscreenCanvas(width, height).getContext("2d")!;
      shotCtx.drawImage(image, 0, 0);
      const shot = shotCtx.getImageData(0, 0, width, height).data;
      let sum = 0;
      let off = 0;
      for (let i = 0; i < shot.length; i += 4) {
        const d = Math.max(Math.abs(shot[i] - painted[i]), Math.abs(shot[i + 1] - painted[i + 1]), Math.abs(shot[i + 2] - painted[i + 2]));
        sum += d;
        if (d > 64) off += 1;
      }
      const pixels = shot.length / 4;
      return { mean: sum / pixels, off: off / pixels, picture: canvas.toDataURL("image/png") };
    },
    { png, region },
  );
  writeFileSync(join(SHOTS, `${name}-painted.png`), Buffer.from(picture.split(",")[1], "base64"));
  return difference;
}

const FIXTURE = `<!doctype html><html lang="en"><head><meta charset="utf-8"><style>
  html, body { background: #f4f1ea; }
  body { margin: 0; font: 15px/1.5 sans-serif; color: #1f2937; min-height: 100vh; }
  .row { display: flex; gap: 16px; padding: 16px 16px 0; align-items: flex-start; }
  .card { width: 180px; height: 90px; border-radius: 14px; border: 3px solid #0f172a; box-sizing: border-box;
    background: linear-gradient(to top right, #e11d48, transparent 50%, #2563eb); }
  .sun { width: 160px; height: 90px; background: radial-gradient(circle at 30% 40%, #facc15, #16a34a 60%, transparent 61%); }
  .stripes { width: 160px; height: 90px; background: repeating-linear-gradient(90deg, #111 0 8px, #fff 8px 16px); }
  .stack { position: relative; z-index: 0; width: 160px; height: 90px; }
  .stack > div { width: 90px; height: 60px; border-radius: 8px; }
  .under { position: absolute; left: 0; top: 0; background: #dc2626; z-index: -1; }
  .mid { margin: 15px 0 0 35px; background: #16a34a; }
  .over { position: absolute; left: 70px; top: 30px; background: #2563eb; z-index: 2; }
  .pill { width: 160px; height: 60px; background: #7c3aed; clip-path: inset(10px round 20px); }
  .half { opacity: .5; width: 120px; height: 60px; background: #0891b2; }
  .text { width: 170px; text-transform: capitalize; }
  .contents { display: contents; }
  .inner { width: 100px; height: 40px; background: #f97316; border-radius: 999px; }
  .tile { width: 120px; height: 60px; border-radius: 6px; background: #fff url("data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='20' height='20'%3E%3Crect width='10' height='10' fill='%23334155'/%3E%3C/svg%3E") 0 0 / 20px 20px; }
  .pinned { position: fixed; left: 420px; top: 70px; background: #111827; color: #fff; padding: 4px 10px; border-radius: 6px; }
</style></head><body>
  <div class="row"><div class="card"></div><div class="sun"></div><div class="stripes"></div><div class="stack"><div class="under"></div><div class="mid"></div><div class="over"></div></div></div>
  <div class="row"><div class="pill"></div><div class="half"></div><p class="text" style="margin:0">the quick brown fox jumps over the lazy dog twice</p>
    <div class="contents"><div class="inner"></div></div><div class="tile"></div></div>
  <div class="pinned">Pinned on top</div>
</body></html>`;

describe("backdrop painting", () => {
  let source: string;
  beforeAll(async () => {
    source = await painterSource();
  });

  it("paints gradients, stacking, clips, opacity, text, images and pinned elements as the page shows them", async () => {
    const page = await withGl.newPage({ viewport: { width: 800, height: 300 } });
    await page.setContent(FIXTURE);
    await page.evaluate(source);
    const difference = await paintedAgainstShot(page, { left: 0, top: 0, width: 800, height: 260 }, "fixture");
    // what differs is the edges of text and shapes
    expect(difference.mean).toBeLessThan(6);
    expect(difference.off).toBeLessThan(0.03);
    await page.close();
  });

  it("paints a region of a real page: the problem page's header", async () => {
    const tab = await openTab(withGl, server.origin + "/problems/two-sum");
    await tab.page.waitForLoadState("networkidle");
    await tab.page.evaluate(source);
    const box = (await tab.page.locator("main h1").first().boundingBox())!;
    const difference = await paintedAgainstShot(tab.page, { left: 0, top: 0, width: 1280, height: Math.round(box.y + box.height + 80) }, "problem-header");
    expect(difference.mean).toBeLessThan(6);
    expect(difference.off).toBeLessThan(0.03);
    await tab.close();
  });

  it("keeps its own simpler rules where it differs from the browser, and skips what it cannot draw yet", async () => {
    const page = await withGl.newPage({ viewport: { width: 400, height: 800 } });
    const tile = (size: number) =>
      `url(&quot;data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='2' height='2'%3E%3Crect width='2' height='2' fill='%23000'/%3E%3C/svg%3E&quot;) 0 0 / ${size}px ${size}px`;
    await page.setContent(`<!doctype html><body style="margin:0">
      <div id="hidden" style="visibility:hidden;width:60px;height:40px;background:red"><div style="visibility:visible;width:30px;height:20px;background:blue"></div></div>
      <div id="left-border" style="width:60px;height:40px;border-left:12px solid black;background:white"></div>
      <div id="circle" style="width:60px;height:40px;background:green;clip-path:circle(10px)"></div>
      <div id="pill" style="width:100px;height:40px;background:purple;clip-path:inset(10px round 50%)"></div>
      <div id="many-tiles" style="width:100px;height:100px;background:${tile(2)}"></div>
      <div id="few-tiles" style="width:100px;height:100px;background:${tile(20)}"></div>
      <div id="loading" style="width:40px;height:40px"></div>
    </body>`);
    await page.evaluate(source);
    await page.waitForFunction(() => document.fonts.status === "loaded");
    const result = await page.evaluate(async () => {
      const { paintPage } = (window as unknown as { QuorpelBackdrop: typeof import("../../site/ui/glass/backdrop.ts") }).QuorpelBackdrop;
      let stale = 0;
      /** Paints one element's box alone and reads the given pixels' colours. */
      const paint = (id: string, points: [number, number][]) => {
        const element = document.getElementById(id)!;
        const r = element.getBoundingClientRect();
        const canvas = document.createElement("canvas");
        canvas.width = r.width;
        canvas.height = r.height;
        const ctx = canvas.getContext("2d", { willReadFrequently: true })!;
        paintPage(ctx, element, { origin: r, region: { left: r.left, top: r.top, right: r.right, bottom: r.bottom }, onStale: () => (stale += 1) });
        return points.map(([x, y]) => [...ctx.getImageData(x, y, 1, 1).data].join(","));
      };
      const blob = URL.createObjectURL(new Blob([`<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#0f0"/></svg>`], { type: "image/svg+xml" }));
      document.getElementById("loading")!.style.background = `url("${blob}")`;
      const loading = paint("loading", [[20, 20]]);
      const staleBefore = stale;
      await new Promise<void>((done) => {
        const wait = () => (stale > 0 ? done() : setTimeout(wait, 20));
        wait();
      });
      return {
        hidden: paint("hidden", [[5, 5], [40, 30]]),
        leftBorder: paint("left-border", [[5, 20], [40, 20]]),
        circle: paint("circle", [[2, 2]]),
        pill: paint("pill", [[11, 11], [22, 12], [50, 20], [50, 5]]),
        manyTiles: paint("many-tiles", [[1, 1]]),
        fewTiles: paint("few-tiles", [[1, 1], [30, 30]]),
        loading: [loading[0], staleBefore, paint("loading", [[20, 20]])[0], stale],
      };
    });
    const clear = "0,0,0,0";
    expect(result).toEqual({
      // hidden with its subtree, even a child that sets itself visible
      hidden: [clear, clear],
      // the top border stands for all four: none here
      leftBorder: ["255,255,255,255", "255,255,255,255"],
      // a circle clip is not modelled: nothing is clipped
      circle: ["0,128,0,255"],
      // a round of 50 % of the smaller inner side: a pill, where the browser draws an ellipse's corners
      pill: [clear, "128,0,128,255", "128,0,128,255", clear],
      // more than 400 tiles are not drawn at all
      manyTiles: [clear],
      fewTiles: ["0,0,0,255", "0,0,0,255"],
      // an image still loading is missing, and once it has loaded the next paint has it
      loading: [clear, 0, "0,255,0,255", 1],
    });
    await page.close();
  });
});
