// The renderer's life and its frame loop in a stand-in page: a WebGL2 context that records nothing, canvases
// that keep their listeners, and animation frames the test runs by hand.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { LensClient } from "./renderer.ts";

interface FakeCanvas {
  width: number;
  height: number;
  style: Record<string, string>;
  listeners: Map<string, () => void>;
  getContext(kind: string): unknown;
  addEventListener(type: string, listener: () => void): void;
}

interface Page {
  /** Calls of getContext("webgl2") so far. */
  webgl2Asked: number;
  /** The hidden canvases the renderer made. */
  canvases: FakeCanvas[];
  frames: Map<number, (ts: number) => void>;
  /** Runs the pending animation frames at the given time. */
  runFrames(ts: number): void;
  warnings: unknown[][];
}

function fakeGl(compiles: boolean, links: boolean): WebGL2RenderingContext {
  const calls: Record<string, unknown> = {
    createShader: () => ({}),
    createProgram: () => ({}),
    createBuffer: () => ({}),
    createTexture: () => ({}),
    getShaderParameter: () => compiles,
    getProgramParameter: () => links,
    getShaderInfoLog: () => "ERROR: 0:1: syntax error",
    getUniformLocation: () => ({}),
    getAttribLocation: () => 0,
  };
  return new Proxy({} as WebGL2RenderingContext, {
    get: (_, key: string) => (key in calls ? calls[key] : /^[A-Z_0-9]+$/.test(key) ? 1 : () => undefined),
  });
}

function fakeCanvas(gl: WebGL2RenderingContext | null, page: Page): FakeCanvas {
  const canvas: FakeCanvas = {
    width: 300,
    height: 150,
    style: {},
    listeners: new Map(),
    getContext(kind: string) {
      if (kind !== "webgl2") return new Proxy({}, { get: () => () => ({ data: [0, 0, 0, 0] }) });
      page.webgl2Asked += 1;
      return gl;
    },
    addEventListener(type, listener) {
      this.listeners.set(type, listener);
    },
  };
  return canvas;
}

function stagePage({ webgl2 = true, compiles = true, links = true } = {}): Page {
  const page: Page = {
    webgl2Asked: 0,
    canvases: [],
    frames: new Map(),
    warnings: [],
    runFrames(ts) {
      const due = [...this.frames.values()];
      this.frames.clear();
      for (const run of due) run(ts);
    },
  };
  let id = 0;
  const listen = { addEventListener: () => {} };
  vi.stubGlobal("window", {
    devicePixelRatio: 1,
    matchMedia: () => ({ matches: false, addEventListener: () => {} }),
    addEventListener: () => {},
    setTimeout,
  });
  vi.stubGlobal("document", {
    documentElement: listen,
    body: listen,
    createElement: () => {
      const canvas = fakeCanvas(webgl2 ? fakeGl(compiles, links) : null, page);
      page.canvases.push(canvas);
      return canvas;
    },
  });
  vi.stubGlobal(
    "MutationObserver",
    class {
      observe() {}
    },
  );
  vi.stubGlobal("requestAnimationFrame", (run: (ts: number) => void) => {
    id += 1;
    page.frames.set(id, run);
    return id;
  });
  vi.stubGlobal("cancelAnimationFrame", (n: number) => page.frames.delete(n));
  vi.spyOn(console, "warn").mockImplementation((...args: unknown[]) => void page.warnings.push(args));
  return page;
}

function client(steps: () => boolean = () => false): LensClient & { dts: number[]; lostCalls: number } {
  const c = {
    canvas: { width: 10, height: 10, parentElement: null },
    ctx: { clearRect: vi.fn() },
    dirty: false,
    visible: true,
    repaint: false,
    dts: [] as number[],
    lostCalls: 0,
    step(dt: number) {
      c.dts.push(dt);
      return steps();
    },
    lens: () => null,
    drawn: () => {},
    lost() {
      c.lostCalls += 1;
    },
  };
  return c as unknown as LensClient & { dts: number[]; lostCalls: number };
}

const load = async () => (await import("./renderer.ts")).getGlassRenderer;

beforeEach(() => vi.resetModules());
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("getGlassRenderer", () => {
  it("gives nothing during server rendering", async () => {
    expect((await load())()).toBeNull();
  });

  it("without WebGL2 gives null on every call, asks once and writes nothing", async () => {
    const page = stagePage({ webgl2: false });
    const get = await load();
    expect([get(), get(), get()]).toEqual([null, null, null]);
    expect(page.webgl2Asked).toBe(1);
    expect(page.warnings).toEqual([]);
  });

  it("warns once with the log of a stage that fails to compile, and never tries again", async () => {
    const page = stagePage({ compiles: false, links: false });
    const get = await load();
    expect(get()).toBeNull();
    expect(get()).toBeNull();
    // both stand-in stages fail here, so two warnings, each once
    expect(page.warnings).toEqual([
      ["[liquid-glass] shader failed to compile", "ERROR: 0:1: syntax error"],
      ["[liquid-glass] shader failed to compile", "ERROR: 0:1: syntax error"],
    ]);
    expect(page.webgl2Asked).toBe(1);
  });

  it("says nothing about a failed link when both stages compiled", async () => {
    const page = stagePage({ links: false });
    expect((await load())()).toBeNull();
    expect(page.warnings).toEqual([]);
  });

  it("makes one renderer for the page, and a new one after its context is lost", async () => {
    const page = stagePage();
    const get = await load();
    const first = get()!;
    expect(first).not.toBeNull();
    expect(get()).toBe(first);
    expect(page.webgl2Asked).toBe(1);

    const lens = client(() => true);
    first.add(lens);
    page.runFrames(1000);
    expect(page.frames.size).toBe(1);
    page.canvases[0].listeners.get("webglcontextlost")!();
    // lost: the pending frame is dropped, every lens hears of it once and its canvas is cleared
    expect(page.frames.size).toBe(0);
    expect(lens.lostCalls).toBe(1);
    expect(lens.ctx.clearRect).toHaveBeenCalled();
    first.wake();
    expect(page.frames.size).toBe(0);

    const second = get();
    expect(second).not.toBeNull();
    expect(second).not.toBe(first);
    expect(page.webgl2Asked).toBe(2);
  });
});

describe("beginGlassRenderer", () => {
  const loadBoth = async () => {
    const module = await import("./renderer.ts");
    return { begin: module.beginGlassRenderer, get: module.getGlassRenderer };
  };

  it("starts the renderer that the next use finishes, asking for one context however often it is begun", async () => {
    const page = stagePage();
    const { begin, get } = await loadBoth();
    begin();
    begin();
    expect(page.webgl2Asked).toBe(1);
    const renderer = get();
    expect(renderer).not.toBeNull();
    expect(get()).toBe(renderer);
    // once made, beginning again makes nothing new
    begin();
    expect(get()).toBe(renderer);
    expect(page.webgl2Asked).toBe(1);
  });

  it("leaves a failure to the use that finishes it: null, one warning per stage, no retry", async () => {
    const page = stagePage({ compiles: false, links: false });
    const { begin, get } = await loadBoth();
    begin();
    expect(page.warnings).toEqual([]);
    expect([get(), get()]).toEqual([null, null]);
    expect(page.warnings).toHaveLength(2);
    begin();
    expect(page.webgl2Asked).toBe(1);
  });

  it("without WebGL2 makes every later use null at once", async () => {
    const page = stagePage({ webgl2: false });
    const { begin, get } = await loadBoth();
    begin();
    expect([get(), get()]).toEqual([null, null]);
    expect(page.webgl2Asked).toBe(1);
  });
});

describe("the frame loop", () => {
  it("steps every lens in one loop, sleeps when nothing moves, and steps 1/60 s after sleeping, never more than 1/30 s", async () => {
    const page = stagePage();
    const renderer = (await load())()!;
    let moving = 2;
    const a = client(() => moving-- > 0);
    const b = client();
    renderer.add(a);
    renderer.add(b);
    // one request however many lenses asked
    expect(page.frames.size).toBe(1);
    renderer.wake();
    expect(page.frames.size).toBe(1);

    page.runFrames(1000);
    page.runFrames(1500);
    page.runFrames(1510);
    expect(page.frames.size).toBe(0);
    expect(a.dts).toEqual([1 / 60, 1 / 30, 0.01]);
    expect(b.dts).toEqual(a.dts);

    renderer.wake();
    page.runFrames(9000);
    expect(a.dts.at(-1)).toBe(1 / 60);
    expect(page.frames.size).toBe(0);

    // a removed lens is never called again
    renderer.remove(b);
    renderer.wake();
    page.runFrames(9100);
    expect(b.dts).toHaveLength(4);
    expect(a.dts).toHaveLength(5);
  });
});
