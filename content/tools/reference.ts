// Runs a problem's reference solutions against its cases with the code runner's own case runners: the
// Python prelude through the runtime in node_modules, the JavaScript runner in a fresh V8 context per run.
import { readFile, readdir } from "node:fs/promises";
import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import path from "node:path";
import { toRunnable, type CompareMode, type RunnableSource as PageSource } from "../../site/catalogue/runnable.ts";
import { runJsCases } from "../../site/runner/js-cases.ts";
import { nodeJsContext, nodePython } from "../../site/runner/node-host.ts";
import type { JsonValue, RunLanguage, RunRequest, RunResult } from "../../site/runner/protocol.ts";
import { isInterpreterCrash, runPythonCases } from "../../site/runner/python-cases.ts";
import { answersMatch } from "../../site/workspace/answers.ts";

/** runnable.json while it is being written: expected values may still be missing. */
export interface RunnableSource extends Omit<PageSource, "cases"> {
  cases: { args: JsonValue[]; expected?: JsonValue; why: string }[];
}
export interface Outcome { actual?: unknown; error?: string; stdout: string }

export const CONTENT_DIR = fileURLToPath(new URL("..", import.meta.url));
export const PROBLEMS_DIR = path.join(CONTENT_DIR, "problems");

export async function runnableSlugs(problemsDir = PROBLEMS_DIR): Promise<string[]> {
  if (!existsSync(problemsDir)) return [];
  const slugs = await readdir(problemsDir);
  return slugs.filter((s) => existsSync(path.join(problemsDir, s, "runnable.json"))).sort();
}

export async function loadProblem(slug: string, problemsDir = PROBLEMS_DIR) {
  const dir = path.join(problemsDir, slug);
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

// ---- Both languages through the code runner's own case runners ----

// A crash leaves the interpreter unusable; the next run starts a new one, as the runner replaces its worker.
let python = nodePython();

function requestFor(language: RunLanguage, code: string, problem: RunnableSource): RunRequest {
  return {
    language,
    code,
    fn: toRunnable({ ...problem, cases: [] }).fn,
    // A solution may change its arguments in place; the loaded problem stays as written.
    cases: structuredClone(problem.cases).map((c) => ({ args: c.args as JsonValue[], expected: (c.expected ?? null) as JsonValue })),
    // Nothing enforces it here: the limit belongs to the browser runner, which can stop a worker.
    timeoutMs: 10_000,
  };
}

// One outcome per case; a run that failed as a whole (syntax error, no such method) fails every case.
function perCase(result: RunResult, count: number): Outcome[] {
  return Array.from({ length: count }, (_, i) => result.outcomes[i] ?? { error: result.error ?? "no outcome", stdout: "" });
}

export async function runPython(code: string, problem: RunnableSource): Promise<Outcome[]> {
  try {
    const result = await runPythonCases(requestFor("python", code, problem), await python(), () => {});
    return perCase(result, problem.cases.length);
  } catch (error) {
    if (isInterpreterCrash(error)) python = nodePython();
    throw error;
  }
}

export async function runJavaScript(code: string, problem: RunnableSource): Promise<Outcome[]> {
  const result = await runJsCases(requestFor("javascript", code, problem), nodeJsContext(), () => {});
  return perCase(result, problem.cases.length);
}

// ---- Answers are judged by the workspace's own checker, so the content check and the problem page agree ----

export function matches(actual: unknown, expected: unknown, mode: CompareMode): boolean {
  return answersMatch(actual as JsonValue | undefined, expected as JsonValue, mode);
}

function failures(outcomes: Outcome[], r: RunnableSource): string[] {
  return outcomes.flatMap((o, i) =>
    o.error !== undefined ? [`case ${i + 1}: ${o.error}`]
    : r.cases[i].expected === undefined ? [`case ${i + 1}: no expected value`]
    : !matches(o.actual, r.cases[i].expected, r.compare) ? [`case ${i + 1}: got ${JSON.stringify(o.actual)}, expected ${JSON.stringify(r.cases[i].expected)}`]
    : []);
}

/** Both reference solutions of one problem against its stored cases: one line per failure, none when all pass. */
export async function checkProblem(slug: string, problemsDir = PROBLEMS_DIR): Promise<string[]> {
  const { runnable, python, javascript } = await loadProblem(slug, problemsDir);
  const found: string[] = [];
  for (const [lang, code, run] of [["python", python, runPython], ["javascript", javascript, runJavaScript]] as const) {
    let lines: string[];
    if (!code) lines = ["reference solution missing"];
    else {
      try { lines = failures(await run(code, runnable), runnable); } catch (e) { lines = [String(e)]; }
    }
    found.push(...lines.map((line) => `${slug} (${lang}): ${line}`));
  }
  return found;
}
