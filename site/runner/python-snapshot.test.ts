// The interpreter image: made as the build makes it, restored as the worker restores it, refused when it does
// not fit, in which case Python starts afresh.
import { beforeAll, describe, expect, test } from "vitest";
import { makeNodeSnapshot, nodeRuntime } from "./node-host.ts";
import type { RunRequest } from "./protocol.ts";
import { runPythonCases } from "./python-cases.ts";
import {
  checkOf,
  decodeImage,
  encodeImage,
  makeSnapshot,
  restoreSnapshot,
  SnapshotMismatch,
  startPython,
  unpackSnapshot,
  type Runtime,
  type SnapshotHeader,
} from "./python-snapshot.ts";

let runtime: Runtime;
let file: Uint8Array;
beforeAll(async () => {
  runtime = await nodeRuntime();
  file = await makeSnapshot(runtime);
  // A hang guard: making the image starts Python from scratch, slow on a busy machine.
}, 300_000);

/** The same image under a changed header. */
function withHeader(change: (header: SnapshotHeader) => SnapshotHeader): Uint8Array {
  const unpacked = unpackSnapshot(file);
  if (typeof unpacked === "string") throw new Error(unpacked);
  const head = new TextEncoder().encode(JSON.stringify(change(unpacked.header)));
  const out = new Uint8Array(12 + head.length + unpacked.body.length);
  out.set(file.subarray(0, 8));
  new DataView(out.buffer).setUint32(8, head.length, true);
  out.set(head, 12);
  out.set(unpacked.body, 12 + head.length);
  return out;
}

const SOLUTION: RunRequest = {
  language: "python",
  code: "class Solution:\n    def f(self, x):\n        h = [x, 1]\n        heapify(h)\n        return [h[0], ListNode(x).val]",
  fn: { name: "f", params: [{ name: "x", pythonType: "int", kind: "plain" }], returnType: "", returnKind: "plain" },
  cases: [{ args: [5], expected: null }],
  timeoutMs: 10_000,
};

describe("a restored interpreter", () => {
  test("has the prelude and runs a solution as a fresh one does", async () => {
    const restored = await restoreSnapshot(runtime, file);
    expect(await runPythonCases(SOLUTION, restored, () => {})).toEqual({ outcomes: [{ actual: [1, 5], stdout: "" }] });
  }, 60_000);

  test("keeps the search path of a fresh start and draws its own random numbers", async () => {
    const [a, b] = [await restoreSnapshot(runtime, file), await restoreSnapshot(runtime, file)];
    const path = "__import__('json').dumps(__import__('sys').path)";
    expect(JSON.parse(a.runPython(path) as string)).toEqual(["", "/lib/python314.zip", "/lib/python3.14/lib-dynload", "/lib/python3.14/site-packages"]);
    const draw = "__import__('random').random()";
    expect(a.runPython(draw)).not.toBe(b.runPython(draw));
  }, 60_000);

  test("reads the live clock, though the image was made with a steady one", async () => {
    const restored = await restoreSnapshot(runtime, await made);
    const seconds = restored.runPython("__import__('time').time()") as number;
    expect(Math.abs(seconds * 1000 - Date.now())).toBeLessThan(60_000);
  }, 60_000);
});

// Made as the build makes it, in a thread of its own; shared by the tests that need the build's image.
let made: Promise<Uint8Array>;
beforeAll(() => {
  made = makeNodeSnapshot();
});

describe("the build's image", () => {
  test("is the same bytes each time it is made, and restores", async () => {
    const [first, second] = [await made, await makeNodeSnapshot()];
    expect(first.length).toBeGreaterThan(1_000_000);
    expect(Buffer.compare(first, second)).toBe(0);
    const restored = await restoreSnapshot(runtime, first);
    expect(await runPythonCases(SOLUTION, restored, () => {})).toEqual({ outcomes: [{ actual: [1, 5], stdout: "" }] });
    // The entropy that user code draws is live again: random's generator and the system source alike.
    const other = await restoreSnapshot(runtime, second);
    for (const draw of ["__import__('random').random()", "__import__('os').urandom(16).hex()"]) {
      expect(restored.runPython(draw)).not.toBe(other.runPython(draw));
    }
  }, 300_000);
});

function flipped(bytes: Uint8Array, at: number): Uint8Array {
  const copy = bytes.slice();
  copy[at]! ^= 1;
  return copy;
}

describe("the image's records", () => {
  const zeros = (n: number) => new Uint8Array(n);
  const join = (...parts: (Uint8Array | number[])[]) => new Uint8Array(parts.flatMap((part) => [...part]));
  test.each([
    ["nothing", new Uint8Array()],
    ["zeros only", zeros(5000)],
    ["no zeros", new Uint8Array([1, 2, 3])],
    ["zeros at both ends and long and short runs between", join(zeros(100), [7], zeros(63), [8], zeros(64), [9, 0, 1], zeros(300))],
  ])("give back %s", (_, image) => {
    const body = encodeImage(image);
    expect(decodeImage(body, image.length)).toEqual(image);
    expect(body.length).toBeLessThan(image.length / 4 + 64);
  });

  test("are checked alike wherever they lie in memory", () => {
    const body = encodeImage(join([1, 2, 3, 4, 5], zeros(99), [6, 7]));
    const shifted = new Uint8Array(body.length + 1).subarray(1);
    shifted.set(body);
    expect(checkOf(shifted)).toBe(checkOf(body));
    const unpacked = unpackSnapshot(file);
    expect(typeof unpacked !== "string" && unpacked.body.byteOffset % 4).toBe(0);
  });

  test("that do not add up to the image's length are refused", () => {
    const body = encodeImage(join([1], zeros(200), [2]));
    expect(decodeImage(body, 202)).not.toBeNull();
    for (const size of [201, 203]) expect(decodeImage(body, size)).toBeNull();
    expect(decodeImage(body.subarray(0, body.length - 1), 202)).toBeNull();
  });
});

describe("an image that does not fit is refused", () => {
  test.each([
    ["another runtime", (h: SnapshotHeader) => ({ ...h, runtime: "0.0.1" }), "made for another runtime"],
    ["another prelude", (h: SnapshotHeader) => ({ ...h, prelude: "0".repeat(64) }), "made with another prelude"],
    ["another function table", (h: SnapshotHeader) => ({ ...h, table: "0".repeat(64) }), "made for another function table"],
  ])("made for %s", async (_, change, reason) => {
    await expect(restoreSnapshot(runtime, withHeader(change))).rejects.toThrow(new SnapshotMismatch(reason));
  }, 60_000);

  test.each([
    ["a page", new TextEncoder().encode("<!doctype html><html></html>"), "not a snapshot file"],
    ["a cut file", () => file.subarray(0, file.length / 2), "damaged"],
    ["a file with one byte changed", () => flipped(file, file.length - 1000), "damaged"],
    ["an empty file", new Uint8Array(), "not a snapshot file"],
  ])("%s", async (_, bytes, reason) => {
    await expect(restoreSnapshot(runtime, typeof bytes === "function" ? bytes() : bytes)).rejects.toThrow(new SnapshotMismatch(reason));
  });
});

describe("starting Python", () => {
  test("takes a fitting image", async () => {
    const started = await startPython(runtime, Promise.resolve(file));
    expect([started.from, started.unused]).toEqual(["snapshot", undefined]);
  }, 60_000);

  test("starts afresh, with the prelude, when the image does not fit or could not be fetched", async () => {
    const stale = await startPython(runtime, Promise.resolve(withHeader((h) => ({ ...h, prelude: "stale" }))));
    expect([stale.from, stale.unused]).toEqual(["start", "made with another prelude"]);
    expect(await runPythonCases(SOLUTION, stale.py, () => {})).toEqual({ outcomes: [{ actual: [1, 5], stdout: "" }] });
    const unfetched = await startPython(runtime, Promise.reject(new Error("offline")));
    expect([unfetched.from, unfetched.unused]).toEqual(["start", undefined]);
  }, 120_000);
});
