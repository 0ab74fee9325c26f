// Where a page's long tasks go: one traced load, each main-thread task over 50 ms that ends after a given time,
// with its sampled time split by whose code ran: the package or site file (the sample's script position mapped
// back through the build's source maps), or the browser's own work. A native call made by script (a forced
// layout, say) counts for the script that made it.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { originalPositionFor, TraceMap } from "@jridgewell/trace-mapping";
import type { Browser } from "playwright-core";

export interface LongTask {
  /** Milliseconds since the page's navigation began, as the page's own clock counts. */
  start: number;
  duration: number;
  /** Largest first; shares of the task's samples. */
  owners: { owner: string; share: number }[];
}

interface CallFrame {
  functionName: string;
  /** Missing for the profiler's own entries. */
  url?: string;
  lineNumber: number;
  columnNumber: number;
}

interface ProfileNode {
  id: number;
  parent?: number;
  callFrame: CallFrame;
}

interface TraceEvent {
  name: string;
  ph: string;
  pid: number;
  tid: number;
  ts: number;
  dur?: number;
  id?: string;
  args?: { name?: string; data?: Record<string, unknown> };
}

const LONG_MS = 50;
const MARK = "bench-clock";
const BROWSER = "the browser (style, layout, paint, parsing)";
const GC = "garbage collection";

/** The package a built file's original source belongs to, or the site file it came from. */
function ownerOfSource(source: string): string {
  const at = source.lastIndexOf("node_modules/");
  if (at >= 0) {
    const parts = source.slice(at + "node_modules/".length).split("/");
    return parts[0]!.startsWith("@") ? `${parts[0]}/${parts[1]}` : parts[0]!;
  }
  const site = source.indexOf("site/");
  return site >= 0 ? source.slice(site) : source;
}

/** Maps script positions of the served site to their owners, reading each file's source map once. */
function owners(origin: string, dist: string) {
  const maps = new Map<string, TraceMap | null>();
  const mapOf = (url: string): TraceMap | null => {
    if (!maps.has(url)) {
      const file = join(dist, new URL(url).pathname) + ".map";
      maps.set(url, existsSync(file) ? new TraceMap(readFileSync(file, "utf8")) : null);
    }
    return maps.get(url)!;
  };
  return (frame: CallFrame): string | undefined => {
    if (!frame.url?.startsWith(origin)) return undefined;
    const path = new URL(frame.url).pathname;
    if (!/\.m?js$/.test(path)) return "the page's inline scripts";
    const map = mapOf(frame.url);
    // Profile positions count from 0; source maps count lines from 1. Glue the bundler wrote has no source.
    const source = map && originalPositionFor(map, { line: frame.lineNumber + 1, column: Math.max(0, frame.columnNumber) }).source;
    if (source) return ownerOfSource(source);
    // A module's own top level is one function at the start of its file: the chunk's modules being evaluated.
    return frame.lineNumber === 0 && frame.columnNumber <= 0 ? `${path}, evaluating its modules` : path;
  };
}

/** Loads the page once under the slowdown with the tracer on, and splits its long tasks that end after `after`. */
export async function traceLongTasks(options: {
  browser: Browser;
  origin: string;
  dist: string;
  path: string;
  slowdown: number;
  after: number;
  waitMs: number;
}): Promise<LongTask[]> {
  const context = await options.browser.newContext({ viewport: { width: 1280, height: 860 } });
  const events: TraceEvent[] = [];
  let markAt: number;
  // The page's clock when the wait ends: what runs after it, while the trace is gathered, is not the page's start.
  let until: number;
  try {
    await context.addInitScript((name) => performance.mark(name), MARK);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: options.slowdown });
    cdp.on("Tracing.dataCollected", (event) => events.push(...(event.value as unknown as TraceEvent[])));
    await cdp.send("Tracing.start", {
      traceConfig: {
        includedCategories: [
          "devtools.timeline",
          "disabled-by-default-devtools.timeline",
          "disabled-by-default-v8.cpu_profiler",
          "v8",
          "blink.user_timing",
        ],
      },
    });
    await page.goto(options.origin + options.path, { waitUntil: "load" });
    await page.waitForTimeout(options.waitMs);
    [markAt, until] = await page.evaluate((name) => [performance.getEntriesByName(name)[0]!.startTime, performance.now()], MARK);
    const complete = new Promise((resolve) => cdp.once("Tracing.tracingComplete", resolve));
    await cdp.send("Tracing.end");
    await complete;
  } finally {
    await context.close();
  }

  // The page's main thread: the renderer thread that holds the mark.
  const mark = events.find((e) => e.name === MARK);
  if (!mark) throw new Error(`the trace of ${options.path} has no clock mark`);
  const onMain = (e: TraceEvent) => e.pid === mark.pid && e.tid === mark.tid;
  // Trace microseconds to the page's milliseconds.
  const pageTime = (ts: number) => (ts - mark.ts) / 1000 + markAt;

  const nodes = new Map<number, ProfileNode>();
  const samples: { ts: number; node: number }[] = [];
  const profiles = new Set(events.filter((e) => e.name === "Profile" && onMain(e)).map((e) => e.id));
  const clock = new Map<string, number>();
  for (const e of events) {
    if (e.pid !== mark.pid || !profiles.has(e.id)) continue;
    const data = e.args?.data as { startTime?: number; cpuProfile?: { nodes?: ProfileNode[]; samples?: number[] }; timeDeltas?: number[] };
    if (e.name === "Profile") {
      clock.set(e.id!, data.startTime ?? e.ts);
    } else if (e.name === "ProfileChunk") {
      for (const node of data.cpuProfile?.nodes ?? []) nodes.set(node.id, node);
      let ts = clock.get(e.id!) ?? e.ts;
      (data.cpuProfile?.samples ?? []).forEach((node, i) => {
        ts += data.timeDeltas?.[i] ?? 0;
        samples.push({ ts, node });
      });
      clock.set(e.id!, ts);
    }
  }

  const ownerOf = owners(options.origin, options.dist);
  const attribute = (id: number): string | undefined => {
    const top = nodes.get(id);
    if (!top) return undefined;
    const name = top.callFrame.functionName;
    if (name === "(idle)" || name === "(root)") return undefined;
    if (name === "(garbage collector)") return GC;
    if (name === "(program)") return BROWSER;
    for (let node: ProfileNode | undefined = top; node; node = node.parent ? nodes.get(node.parent) : undefined) {
      const owner = ownerOf(node.callFrame);
      if (owner) return owner;
    }
    return BROWSER;
  };

  return events
    .filter((e) => onMain(e) && e.name === "RunTask" && (e.dur ?? 0) >= LONG_MS * 1000 && pageTime(e.ts + e.dur!) > options.after && pageTime(e.ts) < until)
    .sort((a, b) => a.ts - b.ts)
    .map((task) => {
      const counts = new Map<string, number>();
      let total = 0;
      for (const sample of samples) {
        if (sample.ts < task.ts || sample.ts >= task.ts + task.dur!) continue;
        const owner = attribute(sample.node);
        if (!owner) continue;
        counts.set(owner, (counts.get(owner) ?? 0) + 1);
        total++;
      }
      return {
        start: pageTime(task.ts),
        duration: task.dur! / 1000,
        owners: [...counts].sort((a, b) => b[1] - a[1]).map(([owner, n]) => ({ owner, share: n / total })),
      };
    });
}
