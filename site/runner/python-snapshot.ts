// A memory image of an interpreter that has started and run the prelude, made when the site is built and
// restored by the worker instead of starting Python afresh: restoring skips the interpreter's start and the
// prelude, which take seconds in a web view. The image holds indices into the runtime's function table, and
// engines lay that table out differently, so there is one image per layout, each used only where the live
// table matches the one it was made with; anything that does not fit gives a normal start instead.
import type { PyodideAPI, PyodideConfig } from "pyodide";
import { messageOf } from "./message-of.ts";
import { PYTHON_PRELUDE } from "./python-prelude.ts";

/** What the runtime's loader module offers. */
export interface RuntimeLoader {
  loadPyodide(options: PyodideConfig): Promise<PyodideAPI>;
  version: string;
}

type CreateModule = NonNullable<PyodideConfig["createPyodideModule"]>;
type RuntimeModule = Awaited<ReturnType<CreateModule>>;

/** The runtime: its loader, its module factory (pyodide.asm.mjs) and the address they load from. */
export interface Runtime {
  loader: RuntimeLoader;
  createModule: CreateModule;
  indexURL: string;
}

/** The runtime's two modules, imported from its address at run time. */
export async function browserRuntime(indexURL: string): Promise<Runtime> {
  const [loader, factory] = await Promise.all([
    import(/* @vite-ignore */ `${indexURL}pyodide.mjs`) as Promise<RuntimeLoader>,
    import(/* @vite-ignore */ `${indexURL}pyodide.asm.mjs`) as Promise<{ default: CreateModule }>,
  ]);
  return { loader, createModule: factory.default, indexURL };
}

export type TableLayout = "shared" | "wrapped";

export interface SnapshotHeader {
  format: number;
  /** The runtime's version; the image also carries the runtime's own build id, which it checks itself. */
  runtime: string;
  /** SHA-256 of the prelude that ran before the image was taken. */
  prelude: string;
  /** SHA-256 of the function table's layout when the image was made. */
  table: string;
}

const FORMAT = 1;
const MAGIC = "QPYSNAP1";

/**
 * Whether this engine gives an exported function and its table entry the same identity. The runtime fills its
 * table by looking functions up by identity, so this decides how the table is laid out, and which image fits.
 */
export function tableLayout(): TableLayout {
  // (module (import "env" "f" (func)) (table 2 funcref) (func $g) (elem (i32.const 0) 0 1)
  //   (export "t" (table 0)) (export "g" (func $g)))
  const bytes = new Uint8Array([
    0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 2, 9, 1, 3, 101, 110, 118, 1, 102, 0, 0, 3, 2, 1, 0, 4, 4, 1, 112,
    0, 2, 7, 9, 2, 1, 116, 1, 0, 1, 103, 0, 1, 9, 8, 1, 0, 65, 0, 11, 2, 0, 1, 10, 4, 1, 2, 0, 11,
  ]);
  const { exports } = new WebAssembly.Instance(new WebAssembly.Module(bytes), { env: { f: () => {} } });
  const table = exports.t as WebAssembly.Table;
  return table.get(1) === exports.g ? "shared" : "wrapped";
}

/** The image's file name under the runtime's address. */
export function snapshotName(layout: TableLayout): string {
  return `python-${layout}.snapshot`;
}

async function sha256(text: string): Promise<string> {
  const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text));
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

/** The table entries' function names (wasm function indices), in slot order. */
function tableFingerprint(module: RuntimeModule): Promise<string> {
  const table = (module as unknown as { wasmTable: WebAssembly.Table }).wasmTable;
  const names: string[] = [];
  for (let slot = 0; slot < table.length; slot++) names.push((table.get(slot) as { name?: string } | null)?.name ?? "-");
  return sha256(names.join(","));
}

const preludeId = (): Promise<string> => sha256(PYTHON_PRELUDE);

async function transform(bytes: Uint8Array, stream: CompressionStream | DecompressionStream): Promise<Uint8Array> {
  const body = new Blob([bytes as Uint8Array<ArrayBuffer>]).stream().pipeThrough(stream);
  return new Uint8Array(await new Response(body).arrayBuffer());
}

/** The file: magic, header length (4 bytes, little-endian), header as JSON, then the gzipped image. */
export async function packSnapshot(header: SnapshotHeader, image: Uint8Array): Promise<Uint8Array> {
  const head = new TextEncoder().encode(JSON.stringify(header));
  const body = await transform(image, new CompressionStream("gzip"));
  const file = new Uint8Array(MAGIC.length + 4 + head.length + body.length);
  file.set(new TextEncoder().encode(MAGIC));
  new DataView(file.buffer).setUint32(MAGIC.length, head.length, true);
  file.set(head, MAGIC.length + 4);
  file.set(body, MAGIC.length + 4 + head.length);
  return file;
}

/** The header and the compressed image, or a reason why the file is no image of ours. */
export function unpackSnapshot(file: Uint8Array): { header: SnapshotHeader; body: Uint8Array } | string {
  if (file.length < MAGIC.length + 4 || new TextDecoder().decode(file.subarray(0, MAGIC.length)) !== MAGIC) return "not a snapshot file";
  const length = new DataView(file.buffer, file.byteOffset).getUint32(MAGIC.length, true);
  const start = MAGIC.length + 4;
  try {
    const header = JSON.parse(new TextDecoder().decode(file.subarray(start, start + length))) as SnapshotHeader;
    return { header, body: file.subarray(start + length) };
  } catch {
    return "unreadable snapshot header";
  }
}

export class SnapshotMismatch extends Error {}

/** A byte source that gives the same bytes on every run (xorshift32 from a fixed seed). */
export function seededFill(): <T extends ArrayBufferView | null>(view: T) => T {
  let state = 0x9e3779b9;
  return (view) => {
    if (!view) return view;
    const bytes = new Uint8Array(view.buffer, view.byteOffset, view.byteLength);
    for (let i = 0; i < bytes.length; i++) {
      state ^= state << 13;
      state ^= state >>> 17;
      state ^= state << 5;
      bytes[i] = state & 0xff;
    }
    return view;
  };
}

// 2024-01-01T00:00:00Z: the time that the image's files, caches and clocks read.
const IMAGE_TIME = 1_704_067_200_000;

/**
 * Until the returned function undoes it, the clocks stand still and the page's entropy source gives fixed bytes.
 * The image keeps everything that the start drew from them (the hash secret, the allocator's keys, random's
 * state, file times), so this is what makes two builds write the same image. It changes globals: only for a
 * context that does nothing else meanwhile (the makers' workers).
 */
export function steadyClockAndEntropy(): () => void {
  const crypto = globalThis.crypto as Crypto & { getRandomValues: unknown };
  const saved = { now: Date.now, performance: performance.now, random: crypto.getRandomValues };
  Date.now = () => IMAGE_TIME;
  performance.now = () => 0;
  crypto.getRandomValues = seededFill();
  return () => {
    Date.now = saved.now;
    performance.now = saved.performance;
    crypto.getRandomValues = saved.random;
  };
}

/**
 * Starts an interpreter for an image and returns it with the prelude's names ready to use. Everything that
 * makes the process differ from the page that will restore the image is kept the way a page starts it. Two
 * runs give the same bytes when the caller has made its context steady (`steadyClockAndEntropy`).
 */
export async function makeSnapshot({ loader, createModule, indexURL }: Runtime): Promise<Uint8Array> {
  let table: Promise<string> | undefined;
  const py = await loader.loadPyodide({
    indexURL,
    _makeSnapshot: true,
    // A page's own program name, not the build's script: the image keeps it as sys.executable.
    _sysExecutable: "./this.program",
    createPyodideModule: async (settings) => {
      const module = await createModule(settings);
      table = tableFingerprint(module);
      return module;
    },
  });
  py.runPython(PYTHON_PRELUDE, { filename: "<prelude>" });
  // Loading puts "" first on the path, and loading from the image does it once more.
  py.runPython("__import__('sys').path.remove('')");
  const header: SnapshotHeader = { format: FORMAT, runtime: loader.version, prelude: await preludeId(), table: await table! };
  return packSnapshot(header, py.makeMemorySnapshot());
}

/** An interpreter restored from the file; throws `SnapshotMismatch` when the file does not fit this page. */
export async function restoreSnapshot({ loader, createModule, indexURL }: Runtime, file: Uint8Array): Promise<PyodideAPI> {
  const unpacked = unpackSnapshot(file);
  if (typeof unpacked === "string") throw new SnapshotMismatch(unpacked);
  const { header, body } = unpacked;
  if (header.format !== FORMAT || header.runtime !== loader.version) throw new SnapshotMismatch("made for another runtime");
  if (header.prelude !== (await preludeId())) throw new SnapshotMismatch("made with another prelude");
  // Unpacked while the runtime fetches its wasm and library, which it starts before it waits for the image.
  const image = transform(body, new DecompressionStream("gzip")).catch(() => {
    throw new SnapshotMismatch("damaged");
  });
  // The runtime waits for it a little later; until then a failure must not count as unhandled.
  image.catch(() => {});
  const py = await loader.loadPyodide({
    indexURL,
    _loadSnapshot: image,
    createPyodideModule: async (settings) => {
      const module = await createModule(settings);
      if ((await tableFingerprint(module)) !== header.table) throw new SnapshotMismatch("made for another function table");
      return module;
    },
  });
  // Every page would draw the same random numbers from the image's seeded generator.
  py.runPython("__import__('random').seed()");
  const entry = py.globals.get("_zub_case") as { destroy?: () => void } | undefined;
  entry?.destroy?.();
  if (typeof entry !== "function") throw new SnapshotMismatch("the prelude is missing");
  return py;
}

export interface StartedPython {
  py: PyodideAPI;
  from: "snapshot" | "start";
  /** Why an image that was there was not used. */
  unused?: string;
}

/**
 * An interpreter with the prelude run: restored from the image when there is one that fits, else started
 * afresh. `image` is the file's content, or nothing when there is none.
 */
export async function startPython(runtime: Runtime, image?: Promise<Uint8Array | undefined>): Promise<StartedPython> {
  const file = await image?.catch(() => undefined);
  let unused: string | undefined;
  if (file) {
    try {
      return { py: await restoreSnapshot(runtime, file), from: "snapshot" };
    } catch (error) {
      unused = messageOf(error);
    }
  }
  const py = await runtime.loader.loadPyodide({ indexURL: runtime.indexURL, createPyodideModule: runtime.createModule });
  py.runPython(PYTHON_PRELUDE, { filename: "<prelude>" });
  return { py, from: "start", unused };
}
