// Runs a problem's reference solutions against its cases with the code runner's own case runners: the
// Python prelude through the runtime in node_modules, the JavaScript runner in a fresh V8 context per run. A
// design problem's examples (examples.json) run the same way, one call after another on a new instance.
import { readFile, readdir } from "node:fs/promises";
import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import path from "node:path";
import { argumentKinds, type DesignExamplesSource } from "../../site/catalogue/design-examples.ts";
import { formatValue, toRunnable, type CompareMode, type RunnableSource as PageSource } from "../../site/catalogue/runnable.ts";
import { toJsonValue, toList, toTree, type NodeConstructors } from "../../site/runner/encodings.ts";
import { createConsoleCapture, describeJsError, NODE_DECLARATIONS, runJsCases } from "../../site/runner/js-cases.ts";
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

async function slugsWith(file: string, problemsDir: string): Promise<string[]> {
  if (!existsSync(problemsDir)) return [];
  const slugs = await readdir(problemsDir);
  return slugs.filter((s) => existsSync(path.join(problemsDir, s, file))).sort();
}

export const runnableSlugs = (problemsDir = PROBLEMS_DIR) => slugsWith("runnable.json", problemsDir);
export const designSlugs = (problemsDir = PROBLEMS_DIR) => slugsWith("examples.json", problemsDir);

export async function loadProblem(slug: string, problemsDir = PROBLEMS_DIR) {
  const dir = path.join(problemsDir, slug);
  const read = async (f: string) => (existsSync(path.join(dir, f)) ? readFile(path.join(dir, f), "utf8") : null);
  const json = async <T>(f: string) => { const text = await read(f); return text === null ? null : (JSON.parse(text) as T); };
  return {
    dir,
    runnable: await json<RunnableSource>("runnable.json"),
    design: await json<DesignSource>("examples.json"),
    python: await read("solutions/python.py"),
    javascript: await read("solutions/javascript.js"),
  };
}

/** examples.json while it is being written: expected values may still be missing. */
export interface DesignSource extends Omit<DesignExamplesSource, "examples"> {
  examples: (Omit<DesignExamplesSource["examples"][number], "expected"> & { expected?: JsonValue[] })[];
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

// examples.json layout: each example's calls, expected values and reason on lines of their own.
export function formatExamples(d: DesignSource): string {
  const compact = (v: unknown): string => (Array.isArray(v) ? `[${v.map(compact).join(", ")}]` : JSON.stringify(v));
  const head = [`  "class": ${JSON.stringify(d.class)}`];
  if (d.kinds) head.push(`  "kinds": ${JSON.stringify(d.kinds).replaceAll(":", ": ").replaceAll(",", ", ")}`);
  const examples = d.examples.map((e) => {
    const lines = [`      "calls": ${compact(e.calls)}`];
    if (e.expected) lines.push(`      "expected": ${compact(e.expected)}`);
    lines.push(`      "why": ${JSON.stringify(e.why)}`);
    return `    {\n${lines.join(",\n")}\n    }`;
  });
  return `{\n${head.join(",\n")},\n  "examples": [\n${examples.join(",\n")}\n  ]\n}\n`;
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

// ---- A design problem's calls, one example per fresh instance (and a fresh scope, so no state carries over) ----

/** The results of one example's calls up to the first error, and that error with the call it happened in. */
export interface CallsOutcome { actual: JsonValue[]; error?: string }

// Runs after the prelude: loads the solution into its own namespace, then makes the calls in order.
const PYTHON_CALLS = String.raw`
def _zub_calls(code, class_name, calls_json, kinds_json):
    calls, kinds = json.loads(calls_json), json.loads(kinds_json)
    namespace = {key: value for key, value in globals().items() if key != "__name__"}
    namespace["__name__"] = "solution"
    saved, sys.stdout = sys.stdout, _Capture()
    results = []
    try:
        exec(compile(code, _USER_FILE, "exec", dont_inherit=True), namespace)
        cls = namespace.get(class_name)
        if not isinstance(cls, type):
            return json.dumps({"actual": results, "error": "the solution has no class " + class_name})
        instance = None
        for at, call in enumerate(calls):
            args = [_to_py(value, kinds[at][k]) for k, value in enumerate(call[1:])]
            if at == 0:
                instance = cls(*args)
                results.append(None)
            else:
                results.append(_jsonable(getattr(instance, call[0])(*args)))
    except BaseException as error:
        return json.dumps({"actual": results, "error": _describe(error)})
    finally:
        sys.stdout = saved
    return json.dumps({"actual": results})
`;

const kindsOf = (d: DesignSource, calls: DesignSource["examples"][number]["calls"]) => calls.map((c) => argumentKinds(d as DesignExamplesSource, c));

export async function runPythonCalls(code: string, d: DesignSource): Promise<CallsOutcome[]> {
  try {
    const py = await python();
    py.runPython(PYTHON_CALLS, { filename: "<calls>" });
    const run = py.globals.get("_zub_calls") as ((...args: string[]) => string) & { destroy(): void };
    try {
      return d.examples.map((e) => JSON.parse(run(code, d.class, JSON.stringify(e.calls), JSON.stringify(kindsOf(d, e.calls)))) as CallsOutcome);
    } finally {
      run.destroy();
    }
  } catch (error) {
    if (isInterpreterCrash(error)) python = nodePython();
    throw error;
  }
}

export function runJavaScriptCalls(code: string, d: DesignSource): CallsOutcome[] {
  // The class name is written into the evaluated text; examples.json's check allows only an identifier.
  if (!/^[A-Z][A-Za-z0-9]*$/.test(d.class)) throw new Error(`"${d.class}" is not a class name`);
  return d.examples.map((e) => {
    const context = nodeJsContext();
    const scope = context.global as unknown as NodeConstructors & { __zubClass?: unknown; console: unknown };
    context.evaluate(NODE_DECLARATIONS);
    scope.console = createConsoleCapture().console;
    const actual: JsonValue[] = [];
    try {
      context.evaluate(`${code}\n;globalThis.__zubClass = typeof ${d.class} === 'function' ? ${d.class} : undefined;\n//# sourceURL=user-code.js`);
      const Class = scope.__zubClass as (new (...args: unknown[]) => Record<string, (...args: unknown[]) => unknown>) | undefined;
      if (typeof Class !== "function") return { actual, error: `the solution has no class ${d.class}` };
      const calls = structuredClone(e.calls);
      const kinds = kindsOf(d, calls);
      let instance: Record<string, (...args: unknown[]) => unknown> | undefined;
      calls.forEach(([name, ...values], at) => {
        const args = values.map((v, k) => (kinds[at][k] === "tree" ? toTree(v as JsonValue[], scope.TreeNode) : kinds[at][k] === "list" ? toList(v as JsonValue[], scope.ListNode) : v));
        if (at === 0) {
          instance = new Class(...args);
          actual.push(null);
        } else {
          actual.push(toJsonValue(instance![name](...args)));
        }
      });
      return { actual };
    } catch (error) {
      return { actual, error: describeJsError(error) };
    }
  });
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

const callText = ([name, ...args]: readonly unknown[]) => `${String(name)}(${args.map((a) => formatValue(a as JsonValue)).join(", ")})`;

/** Every call whose result differs from its expected value, and the call that failed, if one did. */
export function callFailures(outcomes: CallsOutcome[], d: DesignSource): string[] {
  return outcomes.flatMap((o, i) => {
    const { calls, expected } = d.examples[i];
    const where = (at: number) => `example ${i + 1}, call ${at + 1} ${callText(calls[at])}`;
    if (!expected) return [`example ${i + 1}: no expected values`];
    const wrong = o.actual.flatMap((v, at) => (matches(v, expected[at], "exact") ? [] : [`${where(at)}: got ${JSON.stringify(v)}, expected ${JSON.stringify(expected[at])}`]));
    return o.error !== undefined ? [...wrong, `${where(o.actual.length)}: ${o.error}`] : wrong;
  });
}

/**
 * Both reference solutions of one problem against its stored cases, or a design problem's against its
 * examples: one line per failure, none when all pass.
 */
export async function checkProblem(slug: string, problemsDir = PROBLEMS_DIR): Promise<string[]> {
  const { runnable, design, python, javascript } = await loadProblem(slug, problemsDir);
  const found: string[] = [];
  const runs = [["python", python, runPython, runPythonCalls], ["javascript", javascript, runJavaScript, runJavaScriptCalls]] as const;
  for (const [lang, code, run, runCalls] of runs) {
    const lines: string[] = [];
    if (!runnable && !design) lines.push("neither runnable.json nor examples.json");
    else if (!code) lines.push("reference solution missing");
    else {
      try {
        if (runnable) lines.push(...failures(await run(code, runnable), runnable));
        if (design) lines.push(...callFailures(await runCalls(code, design), design));
      } catch (e) {
        lines.push(String(e));
      }
    }
    found.push(...lines.map((line) => `${slug} (${lang}): ${line}`));
  }
  return found;
}
