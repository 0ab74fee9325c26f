// Runs a problem's reference solutions against its cases. Interim: the code runner's own case runners
// replace the two language runners below once they work in Node.
import { readFile, readdir } from "node:fs/promises";
import { existsSync } from "node:fs";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import path from "node:path";
import vm from "node:vm";

export type Kind = "plain" | "tree" | "list";
export type Compare = "exact" | "unordered" | "unordered-deep";
export interface Param { name: string; pythonType: string }
export interface RunnableSource {
  fn: { name: string; params: Param[]; returnType: string };
  compare: Compare;
  cases: { args: unknown[]; expected?: unknown; why: string }[];
}
export interface Outcome { actual?: unknown; error?: string; stdout: string }

export const CONTENT_DIR = fileURLToPath(new URL("..", import.meta.url));
export const PROBLEMS_DIR = path.join(CONTENT_DIR, "problems");

export function kindOf(annotation: string): Kind {
  if (annotation.includes("TreeNode")) return "tree";
  if (annotation.includes("ListNode")) return "list";
  return "plain";
}

export async function runnableSlugs(): Promise<string[]> {
  if (!existsSync(PROBLEMS_DIR)) return [];
  const slugs = await readdir(PROBLEMS_DIR);
  return slugs.filter((s) => existsSync(path.join(PROBLEMS_DIR, s, "runnable.json"))).sort();
}

export async function loadProblem(slug: string) {
  const dir = path.join(PROBLEMS_DIR, slug);
  const runnable = JSON.parse(await readFile(path.join(dir, "runnable.json"), "utf8")) as RunnableSource;
  const read = async (f: string) => (existsSync(path.join(dir, f)) ? readFile(path.join(dir, f), "utf8") : null);
  return { dir, runnable, python: await read("solutions/python.py"), javascript: await read("solutions/javascript.js") };
}

// runnable.json layout: the signature spelled out, each case's values on one line.
export function formatRunnable(r: RunnableSource): string {
  const compact = (v: unknown): string => (Array.isArray(v) ? `[${v.map(compact).join(", ")}]` : JSON.stringify(v));
  const params = r.fn.params.map((p) => `      { "name": ${JSON.stringify(p.name)}, "pythonType": ${JSON.stringify(p.pythonType)} }`).join(",\n");
  const cases = r.cases
    .map((c) => {
      const lines = [`      "args": ${compact(c.args)}`];
      if ("expected" in c) lines.push(`      "expected": ${compact(c.expected)}`);
      lines.push(`      "why": ${JSON.stringify(c.why)}`);
      return `    {\n${lines.join(",\n")}\n    }`;
    })
    .join(",\n");
  return `{\n  "fn": {\n    "name": ${JSON.stringify(r.fn.name)},\n    "params": [\n${params}\n    ],\n    "returnType": ${JSON.stringify(r.fn.returnType)}\n  },\n  "compare": ${JSON.stringify(r.compare)},\n  "cases": [\n${cases}\n  ]\n}\n`;
}

// ---- Python, through Pyodide in Node ----

const PRELUDE = String.raw`
import bisect, collections, functools, heapq, io, itertools, json, math, re, string, sys, time
from bisect import *
from collections import *
from copy import *
from functools import *
from heapq import *
from itertools import *
from math import *
from random import *
from typing import *

class TreeNode:
    def __init__(self, val=0, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right

class ListNode:
    def __init__(self, val=0, next=None):
        self.val = val
        self.next = next

def _to_tree(a):
    if not isinstance(a, list): raise ValueError("a tree argument must be a list of values")
    if not a or a[0] is None: return None
    root = TreeNode(a[0]); q = collections.deque([root]); i = 1
    while q and i < len(a):
        n = q.popleft()
        for side in ("left", "right"):
            if i >= len(a): break
            v = a[i]; i += 1
            if v is not None:
                c = TreeNode(v); setattr(n, side, c); q.append(c)
    return root

def _from_tree(t):
    out = []; q = collections.deque([t]); seen = set()
    while q:
        n = q.popleft()
        if n is None: out.append(None); continue
        if id(n) in seen: raise ValueError("the returned tree has a cycle")
        seen.add(id(n)); out.append(n.val); q.append(n.left); q.append(n.right)
    while out and out[-1] is None: out.pop()
    return out

def _to_list(a):
    if not isinstance(a, list): raise ValueError("a linked-list argument must be a list of values")
    head = None
    for v in reversed(a): head = ListNode(v, head)
    return head

def _from_list(h):
    out = []; seen = set()
    while h is not None:
        if id(h) in seen: raise ValueError("the returned linked list has a cycle")
        seen.add(id(h)); out.append(h.val); h = h.next
    return out

def _jsonable(v):
    if v is None or isinstance(v, (bool, int, str)): return v
    if isinstance(v, float): return v if math.isfinite(v) else None
    if isinstance(v, (list, tuple, collections.deque)): return [_jsonable(x) for x in v]
    if isinstance(v, (set, frozenset)):
        try: return [_jsonable(x) for x in sorted(v)]
        except TypeError: return [_jsonable(x) for x in v]
    if isinstance(v, dict): return {str(k): _jsonable(x) for k, x in v.items()}
    return str(v)

def _ref_run(code, name, args_json, kinds_json, return_kind):
    ns = {k: v for k, v in globals().items() if k != "__name__"}
    ns["__name__"] = "solution"
    exec(compile(code, "<solution>", "exec"), ns)
    fn = None
    if isinstance(ns.get("Solution"), type): fn = getattr(ns["Solution"](), name, None)
    if fn is None: fn = ns.get(name)
    kinds = json.loads(kinds_json); out = []
    for args in json.loads(args_json):
        try:
            conv = [_to_tree(a) if k == "tree" else _to_list(a) if k == "list" else a for a, k in zip(args, kinds)]
            r = fn(*conv)
            r = _from_tree(r) if return_kind == "tree" else _from_list(r) if return_kind == "list" else r
            out.append({"actual": _jsonable(r)})
        except BaseException as e:
            out.append({"error": f"{type(e).__name__}: {e}"})
    return json.dumps(out)
`;

type PyodideApi = { runPython(code: string): unknown; globals: { get(name: string): (...a: string[]) => string } };
let pyodide: Promise<PyodideApi> | null = null;

function loadPython(): Promise<PyodideApi> {
  pyodide ??= (async () => {
    const require = createRequire(import.meta.url);
    const indexURL = path.dirname(require.resolve("pyodide/package.json")) + path.sep;
    const { loadPyodide } = (await import("pyodide")) as unknown as { loadPyodide(o: object): Promise<PyodideApi> };
    const py = await loadPyodide({ indexURL });
    py.runPython(PRELUDE);
    return py;
  })();
  return pyodide;
}

export async function runPython(code: string, problem: RunnableSource): Promise<Outcome[]> {
  const py = await loadPython();
  const run = py.globals.get("_ref_run");
  const text = run(
    code,
    problem.fn.name,
    JSON.stringify(problem.cases.map((c) => c.args)),
    JSON.stringify(problem.fn.params.map((p) => kindOf(p.pythonType))),
    kindOf(problem.fn.returnType),
  );
  return (JSON.parse(text) as Outcome[]).map((o) => ({ ...o, stdout: "" }));
}

// ---- JavaScript, in a fresh context per run ----

const JS_NODES = `
function TreeNode(val, left, right) { this.val = val === undefined ? 0 : val; this.left = left === undefined ? null : left; this.right = right === undefined ? null : right; }
function ListNode(val, next) { this.val = val === undefined ? 0 : val; this.next = next === undefined ? null : next; }
`;

function toTree(a: unknown, ctx: vm.Context): unknown {
  if (!Array.isArray(a)) throw new Error("tree argument must be a list of values");
  if (a.length === 0 || a[0] === null) return null;
  const Node = ctx.TreeNode as new (v: unknown) => { left: unknown; right: unknown };
  const root = new Node(a[0]);
  const q = [root];
  let i = 1;
  while (q.length && i < a.length) {
    const n = q.shift()!;
    for (const side of ["left", "right"] as const) {
      if (i >= a.length) break;
      const v = a[i++];
      if (v !== null) { const c = new Node(v); n[side] = c; q.push(c); }
    }
  }
  return root;
}

function fromTree(t: unknown): unknown[] {
  const out: unknown[] = [];
  const q: unknown[] = [t];
  const seen = new Set<unknown>();
  while (q.length) {
    const n = q.shift() as { val: unknown; left: unknown; right: unknown } | null;
    if (!n) { out.push(null); continue; }
    if (seen.has(n)) throw new Error("the returned tree has a cycle");
    seen.add(n); out.push(n.val); q.push(n.left, n.right);
  }
  while (out.length && out[out.length - 1] === null) out.pop();
  return out;
}

function toList(a: unknown, ctx: vm.Context): unknown {
  if (!Array.isArray(a)) throw new Error("list argument must be a list of values");
  const Node = ctx.ListNode as new (v: unknown, n: unknown) => unknown;
  let head: unknown = null;
  for (let i = a.length - 1; i >= 0; i--) head = new Node(a[i], head);
  return head;
}

function fromList(h: unknown): unknown[] {
  const out: unknown[] = [];
  const seen = new Set<unknown>();
  let n = h as { val: unknown; next: unknown } | null;
  while (n) {
    if (seen.has(n)) throw new Error("the returned linked list has a cycle");
    seen.add(n); out.push(n.val); n = n.next as typeof n;
  }
  return out;
}

export async function runJavaScript(code: string, problem: RunnableSource): Promise<Outcome[]> {
  const ctx = vm.createContext({});
  vm.runInContext(JS_NODES, ctx);
  const name = problem.fn.name;
  vm.runInContext(`${code}\n;globalThis.__refFn = typeof ${name} === 'function' ? ${name} : undefined;`, ctx, { filename: "user-code.js" });
  const fn = ctx.__refFn as ((...a: unknown[]) => unknown) | undefined;
  if (!fn) throw new Error(`no function named ${name}`);
  const kinds = problem.fn.params.map((p) => kindOf(p.pythonType));
  const ret = kindOf(problem.fn.returnType);
  const out: Outcome[] = [];
  for (const c of problem.cases) {
    try {
      const args = structuredClone(c.args).map((a, i) => (kinds[i] === "tree" ? toTree(a, ctx) : kinds[i] === "list" ? toList(a, ctx) : a));
      let r = await fn(...args);
      r = ret === "tree" ? fromTree(r) : ret === "list" ? fromList(r) : r;
      out.push({ actual: r === undefined ? null : JSON.parse(JSON.stringify(r) ?? "null"), stdout: "" });
    } catch (e) {
      out.push({ error: e instanceof Error ? `${e.name}: ${e.message}` : `Error: ${String(e)}`, stdout: "" });
    }
  }
  return out;
}

// ---- Interim answer checker; the workspace's checker replaces it ----

function sortByJson(a: unknown[]): unknown[] {
  return [...a].sort((x, y) => { const sx = JSON.stringify(x), sy = JSON.stringify(y); return sx < sy ? -1 : sx > sy ? 1 : 0; });
}

function deepSort(v: unknown): unknown {
  return Array.isArray(v) ? sortByJson(v.map(deepSort)) : v;
}

function equal(a: unknown, b: unknown): boolean {
  if (typeof a === "number" && typeof b === "number") return a === b || Math.abs(a - b) <= 1e-5;
  if (Array.isArray(a) && Array.isArray(b)) return a.length === b.length && a.every((x, i) => equal(x, b[i]));
  return a === b;
}

export function matches(actual: unknown, expected: unknown, mode: Compare): boolean {
  if (mode === "unordered" && Array.isArray(actual) && Array.isArray(expected)) return equal(sortByJson(actual), sortByJson(expected));
  if (mode === "unordered-deep") return equal(deepSort(actual), deepSort(expected));
  return equal(actual, expected);
}
