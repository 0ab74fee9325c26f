// The rules of runnable.json that a machine can check: signatures, value encodings, compare modes, the
// number of cases and the cases whose values are fixed.
import type { JsonValue } from "../runner/protocol.ts";
import type { Issue } from "./issues.ts";
import { checkProse, parseMarkdown } from "./markdown.ts";
import { MAX_RESULT_CHARS } from "../runner/limits.ts";
import { ANNOTATIONS, formatValue } from "./runnable.ts";
import { compareModeOf, FIXED_CASES, SINGLE_CASE } from "./runnable-sets.ts";


/** Reads a level-order array as a tree reader would and says whether every entry is taken. */
export function treeEntriesAllTaken(values: readonly (number | null)[]): boolean {
  if (values.length === 0 || values[0] === null) return values.length <= 1;
  let waiting = 1; // nodes in the queue that still take children
  let i = 1;
  while (waiting > 0 && i < values.length) {
    waiting--;
    for (let side = 0; side < 2 && i < values.length; side++) if (values[i++] !== null) waiting++;
  }
  return i >= values.length;
}

/** The number of the nth line of `text` that holds a needle, to place an issue in a JSON file. */
export function lineFinder(text: string) {
  const lines = text.split("\n");
  return (needle: string, nth = 0): number | undefined => {
    let seen = 0;
    for (let i = 0; i < lines.length; i++) if (lines[i].includes(needle) && seen++ === nth) return i + 1;
    return undefined;
  };
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);
const keysAre = (o: Record<string, unknown>, keys: string[]) => Object.keys(o).length === keys.length && keys.every((k) => k in o);

function valueProblem(value: unknown, annotation: string, role: "argument" | "result"): string | null {
  const a = ANNOTATIONS[annotation];
  if (!a) return null; // the annotation itself is reported
  if (!a.check(value)) {
    return a.kind === "tree" ? `a ${role} of type ${annotation} must be a level-order array of integers and nulls`
      : a.kind === "list" ? `a ${role} of type ${annotation} must be the array of the list's integer values`
      : `the ${role} ${JSON.stringify(value)} is not a value of type ${annotation} (integers within JavaScript's safe range, ASCII strings, no null)`;
  }
  if (a.kind === "tree") {
    const values = value as (number | null)[];
    if (!treeEntriesAllTaken(values)) return `the tree ${formatValue(values as JsonValue)} has entries that no node takes`;
    if (role === "result" && values.length > 0 && values[values.length - 1] === null) return "a tree result is written without trailing nulls";
  }
  return null;
}

/** Every rule of runnable.json that a machine can check. `text` is the file as written, for line numbers. */
/** Far below what a run sends back whole, so that a value cut on its way back can never be a right answer. */
export const MAX_EXPECTED_CHARS = Math.floor(MAX_RESULT_CHARS / 25);

export function checkRunnableSource(slug: string, data: unknown, text: string, file: string): Issue[] {
  const issues: Issue[] = [];
  const line = lineFinder(text);
  const add = (rule: string, at?: number) => issues.push({ file, line: at, rule });
  if (!isObject(data) || !keysAre(data, ["fn", "compare", "cases"])) {
    add('runnable.json holds exactly "fn", "compare" and "cases"');
    return issues;
  }
  const fn = data.fn;
  const fnLine = line('"fn"');
  if (!isObject(fn) || !keysAre(fn, ["name", "params", "returnType"]) || !Array.isArray(fn.params)) {
    add('"fn" holds exactly "name", "params" (an array) and "returnType"', fnLine);
    return issues;
  }
  if (typeof fn.name !== "string" || !/^[a-z][A-Za-z0-9]*$/.test(fn.name)) add("the function name is ASCII letters and digits in camel case, beginning with a lower-case letter", line('"name"'));
  if (fn.params.length < 1 || fn.params.length > 5) add("a signature has 1 to 5 parameters", line('"params"'));
  const names = new Set<string>();
  const annotations: string[] = [];
  fn.params.forEach((p: unknown, i: number) => {
    const at = line('"pythonType"', i);
    if (!isObject(p) || !keysAre(p, ["name", "pythonType"]) || typeof p.name !== "string" || typeof p.pythonType !== "string") {
      add('a parameter holds exactly "name" and "pythonType", both texts', at);
      return;
    }
    if (!/^[A-Za-z][A-Za-z0-9]*$/.test(p.name)) add(`the parameter name "${p.name}" is ASCII letters and digits`, at);
    if (names.has(p.name)) add(`the parameter name "${p.name}" is used twice`, at);
    names.add(p.name);
    annotations.push(p.pythonType);
  });
  if (typeof fn.returnType !== "string") add("the return type is a text", line('"returnType"'));
  else annotations.push(fn.returnType);
  for (const t of annotations) {
    if (!(t in ANNOTATIONS)) add(`"${t}" is not an allowed annotation (${Object.keys(ANNOTATIONS).join(", ")})`, line(`"${t}"`));
  }
  if (annotations.some((t) => /\bList\[/.test(t)) && annotations.some((t) => /\blist\[/.test(t))) {
    add('one signature never mixes the "List[...]" and "list[...]" forms', fnLine);
  }

  const compare = data.compare;
  const compareLine = line('"compare"');
  if (compare !== "exact" && compare !== "unordered" && compare !== "unordered-deep") add('"compare" is "exact", "unordered" or "unordered-deep"', compareLine);
  else if (compare !== compareModeOf(slug)) add(`this problem is compared "${compareModeOf(slug)}", not "${compare}"`, compareLine);

  if (!Array.isArray(data.cases)) {
    add('"cases" is an array', line('"cases"'));
    return issues;
  }
  const wanted = SINGLE_CASE.has(slug) ? 1 : 3;
  if (data.cases.length !== wanted) add(`this problem has ${wanted === 1 ? "one case" : "three cases, one per example"}, not ${data.cases.length}`, line('"cases"'));
  const params = fn.params as { name: string; pythonType: string }[];
  data.cases.forEach((c: unknown, i: number) => {
    const at = line('"args"', i);
    if (!isObject(c) || !Array.isArray(c.args)) {
      add(`case ${i + 1} has an "args" array`, at);
      return;
    }
    if (!keysAre(c, ["args", "expected", "why"])) {
      add(`case ${i + 1} holds exactly "args", "expected" and "why"${"expected" in c ? "" : " (npm run content:expected -- " + slug + " fills in expected)"}`, at);
    }
    if (c.args.length !== params.length) add(`case ${i + 1} has ${c.args.length} argument(s) for ${params.length} parameter(s)`, at);
    c.args.forEach((v: unknown, k: number) => {
      const p = params[k];
      const problem = p && valueProblem(v, p.pythonType, "argument");
      if (problem) add(`case ${i + 1}, ${p.name}: ${problem}`, at);
    });
    if ("expected" in c && typeof fn.returnType === "string") {
      const problem = valueProblem(c.expected, fn.returnType, "result");
      if (problem) add(`case ${i + 1}, expected: ${problem}`, line('"expected"', i) ?? at);
      // A returned value longer than the runner sends back is judged wrong unseen; that is sound only while every
      // answer that matches is far shorter (a number within the tolerance is at most 24 characters).
      if (JSON.stringify(c.expected ?? null).length > MAX_EXPECTED_CHARS) {
        add(`case ${i + 1}, expected: longer than ${MAX_EXPECTED_CHARS} characters of JSON, too long for the runner to judge`, line('"expected"', i) ?? at);
      }
    }
    if (typeof c.why !== "string" || c.why.trim() === "" || c.why.includes("\n")) add(`case ${i + 1} has a one-line "why"`, line('"why"', i) ?? at);
    else for (const found of checkProse(parseMarkdown(c.why), file)) add(`case ${i + 1}, why: ${found.rule}`, line('"why"', i) ?? at);
  });
  for (const fixed of FIXED_CASES.get(slug) ?? []) {
    const c = data.cases[fixed.index] as { args?: unknown; expected?: unknown } | undefined;
    const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);
    if (!c || (fixed.args && !same(c.args, fixed.args)) || ("expected" in fixed && !same(c.expected, fixed.expected))) {
      const want = [fixed.args && `args ${JSON.stringify(fixed.args)}`, "expected" in fixed && `expected ${JSON.stringify(fixed.expected)}`].filter(Boolean).join(", ");
      add(`case ${fixed.index + 1} of this problem is fixed: ${want}`, line('"args"', fixed.index));
    }
  }
  // path-sum keeps a tree argument that ends in nulls, median-of-two-sorted-arrays an integral median.
  if (slug === "path-sum" && !data.cases.some((c: { args?: unknown[] }) => Array.isArray(c?.args?.[0]) && (c.args[0] as unknown[]).at(-1) === null)) {
    add("one case of path-sum passes a tree whose array ends in nulls", line('"cases"'));
  }
  if (slug === "median-of-two-sorted-arrays" && !data.cases.some((c: { expected?: unknown }) => c?.expected === 6)) {
    add("one case of median-of-two-sorted-arrays has the median 6, written without a fraction", line('"cases"'));
  }
  return issues;
}
