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
  /** The image's length in bytes. */
  size: number;
  /** `checkOf` the stored records. */
  check: number;
}

const FORMAT = 2;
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

// The image is mostly runs of zero bytes. Stored as records (zero run, 4 bytes; literal length, 4 bytes; the
// literal bytes), it unpacks with a few thousand copies; a general decompressor took over a second in a web view.
const MIN_ZERO_RUN = 64;

/** The image as zero runs and literals. */
export function encodeImage(image: Uint8Array): Uint8Array {
  const n = image.length;
  const records: [zeros: number, from: number, to: number][] = [];
  let size = 0;
  for (let at = 0; at < n; ) {
    let from = at;
    while (from < n && image[from] === 0) from++;
    // The literal goes on over short zero runs, up to a long one or the end.
    let to = from;
    while (to < n) {
      if (image[to] !== 0) {
        to++;
        continue;
      }
      let run = to;
      while (run < n && image[run] === 0) run++;
      if (run - to >= MIN_ZERO_RUN || run === n) break;
      to = run;
    }
    records.push([from - at, from, to]);
    size += 8 + to - from;
    at = to;
  }
  const out = new Uint8Array(size);
  const view = new DataView(out.buffer);
  let offset = 0;
  for (const [zeros, from, to] of records) {
    view.setUint32(offset, zeros, true);
    view.setUint32(offset + 4, to - from, true);
    out.set(image.subarray(from, to), offset + 8);
    offset += 8 + to - from;
  }
  return out;
}

/** The image back from its records; null when they do not add up to `size` bytes. */
export function decodeImage(body: Uint8Array, size: number): Uint8Array | null {
  const out = new Uint8Array(size);
  const view = new DataView(body.buffer, body.byteOffset, body.byteLength);
  let at = 0;
  let to = 0;
  while (at < body.length) {
    if (at + 8 > body.length) return null;
    const zeros = view.getUint32(at, true);
    const literal = view.getUint32(at + 4, true);
    at += 8;
    to += zeros;
    if (to + literal > size || at + literal > body.length) return null;
    out.set(body.subarray(at, at + literal), to);
    at += literal;
    to += literal;
  }
  return to === size ? out : null;
}

const LITTLE_ENDIAN = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;

/** A 32-bit check of the stored records (FNV-1a over 32-bit little-endian words, then the tail bytes). */
export function checkOf(bytes: Uint8Array): number {
  let hash = 0x811c9dc5;
  const words = Math.floor(bytes.length / 4);
  // The file places the records at a multiple of four, so the fast typed view applies on every page we know.
  if (bytes.byteOffset % 4 === 0 && LITTLE_ENDIAN) {
    const view = new Uint32Array(bytes.buffer, bytes.byteOffset, words);
    for (let i = 0; i < words; i++) hash = Math.imul(hash ^ view[i]!, 0x01000193);
  } else {
    const view = new DataView(bytes.buffer, bytes.byteOffset, words * 4);
    for (let i = 0; i < words; i++) hash = Math.imul(hash ^ view.getUint32(i * 4, true), 0x01000193);
  }
  for (let i = words * 4; i < bytes.length; i++) hash = Math.imul(hash ^ bytes[i]!, 0x01000193);
  return hash >>> 0;
}

/** The file: magic, header length (4 bytes, little-endian), header as JSON, then the image's records. */
export function packSnapshot(header: Omit<SnapshotHeader, "size" | "check">, image: Uint8Array): Uint8Array {
  const body = encodeImage(image);
  const json = JSON.stringify({ ...header, size: image.length, check: checkOf(body) });
  // Padded with spaces so that the records start at a multiple of four (magic and length take twelve bytes).
  const head = new TextEncoder().encode(json.padEnd(Math.ceil(json.length / 4) * 4));
  const file = new Uint8Array(MAGIC.length + 4 + head.length + body.length);
  file.set(new TextEncoder().encode(MAGIC));
  new DataView(file.buffer).setUint32(MAGIC.length, head.length, true);
  file.set(head, MAGIC.length + 4);
  file.set(body, MAGIC.length + 4 + head.length);
  return file;
}

/** The header and the stored records, or a reason why the file is no image of ours. */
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
  return packSnapshot({ format: FORMAT, runtime: loader.version, prelude: await preludeId(), table: await table! }, py.makeMemorySnapshot());
}

/** The header and the image of a file that fits this runtime; throws `SnapshotMismatch` when it does not. */
async function checkedImage(loader: RuntimeLoader, file: Uint8Array): Promise<{ header: SnapshotHeader; image: Uint8Array }> {
  const unpacked = unpackSnapshot(file);
  if (typeof unpacked === "string") throw new SnapshotMismatch(unpacked);
  const { header, body } = unpacked;
  if (header.format !== FORMAT || header.runtime !== loader.version) throw new SnapshotMismatch("made for another runtime");
  if (header.prelude !== (await preludeId())) throw new SnapshotMismatch("made with another prelude");
  const image = body.length > 0 && checkOf(body) === header.check ? decodeImage(body, header.size) : null;
  if (!image) throw new SnapshotMismatch("damaged");
  return { header, image };
}

/**
 * An interpreter restored from the file; throws `SnapshotMismatch` when the file does not fit this page. The
 * runtime starts fetching its own files at once, while the file may still be on its way and is checked.
 */
export async function restoreSnapshot({ loader, createModule, indexURL }: Runtime, file: Uint8Array | Promise<Uint8Array>): Promise<PyodideAPI> {
  const checked = Promise.resolve(file).then((bytes) => checkedImage(loader, bytes));
  // The runtime waits for it only after its fetches have started; until then a failure must not count as unhandled.
  checked.catch(() => {});
  const py = await loader.loadPyodide({
    indexURL,
    _loadSnapshot: checked.then(({ image }) => image),
    createPyodideModule: async (settings) => {
      const module = await createModule(settings);
      if ((await tableFingerprint(module)) !== (await checked).header.table) throw new SnapshotMismatch("made for another function table");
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
  let unused: string | undefined;
  if (image) {
    let missing = false;
    const file = image.then(
      (bytes) => bytes ?? Promise.reject(new SnapshotMismatch("no image")),
      () => Promise.reject(new SnapshotMismatch("no image")),
    );
    file.catch(() => (missing = true));
    try {
      return { py: await restoreSnapshot(runtime, file), from: "snapshot" };
    } catch (error) {
      // An image that could not be fetched, or was not there, is not worth a word.
      if (!missing) unused = messageOf(error);
    }
  }
  const py = await runtime.loader.loadPyodide({ indexURL: runtime.indexURL, createPyodideModule: runtime.createModule });
  py.runPython(PYTHON_PRELUDE, { filename: "<prelude>" });
  return { py, from: "start", unused };
}
