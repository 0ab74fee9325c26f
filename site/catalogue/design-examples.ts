// examples.json of a design problem: each example as the calls made in order and the value each returns. The
// build writes the statement's Examples from it, and the content check runs both reference solutions on it.
import type { JsonValue, ValueKind } from "../runner/protocol.ts";
import type { Issue } from "./issues.ts";
import { checkProse, parseMarkdown } from "./markdown.ts";
import { examplesSectionOf, formatValue, inlineCode } from "./runnable.ts";
import { lineFinder, treeEntriesAllTaken } from "./runnable-check.ts";

/** One call: the method's name (the class's own name for the constructor), then its arguments. */
export type DesignCall = [string, ...JsonValue[]];

export interface DesignExample {
  calls: DesignCall[];
  /** One value per call: null for the constructor and for a method that returns nothing. */
  expected: JsonValue[];
  why: string;
}

export interface DesignExamplesSource {
  class: string;
  /** Arguments that are not plain values, by method name (or class name): the kind of each argument. */
  kinds?: Record<string, ValueKind[]>;
  examples: DesignExample[];
}

/** The kind of each argument of a call; plain where examples.json says nothing. */
export function argumentKinds(source: DesignExamplesSource, call: DesignCall): ValueKind[] {
  const kinds = source.kinds?.[call[0]] ?? [];
  return call.slice(1).map((_, i) => kinds[i] ?? "plain");
}

/** The three lines of one example: the calls as the statement writes them, then the list of results. */
export function designExampleLines(example: DesignExample): string {
  const input = example.calls.map(([name, ...args]) => `${name}(${args.map(formatValue).join(", ")})`).join(", ");
  return `Input: ${inlineCode(input)}\nOutput: ${inlineCode(formatValue(example.expected))}\nWhy: ${example.why}`;
}

export function designExamplesSection(source: DesignExamplesSource): string {
  return examplesSectionOf(source.examples.map(designExampleLines));
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);
const IDENTIFIER = /^[A-Za-z_][A-Za-z0-9_]*$/;
const KINDS: readonly string[] = ["plain", "tree", "list"];

// Whether a value is not plain as the statements show values: no objects and no null (a result may be null
// as a whole, which the caller allows).
function plainProblem(value: unknown): boolean {
  if (value === null) return true;
  if (Array.isArray(value)) return value.some(plainProblem);
  if (typeof value === "number") return !Number.isFinite(value) || (Number.isInteger(value) && !Number.isSafeInteger(value));
  if (typeof value === "string") return !/^[\x00-\x7f]*$/.test(value);
  return typeof value !== "boolean";
}

/** Every rule of examples.json that a machine can check. `text` is the file as written, for line numbers. */
export function checkDesignExamples(data: unknown, text: string, file: string): Issue[] {
  const issues: Issue[] = [];
  const line = lineFinder(text);
  const add = (rule: string, at?: number) => issues.push({ file, line: at, rule });
  const keys = isObject(data) ? Object.keys(data).sort().join() : "";
  if (!isObject(data) || (keys !== "class,examples" && keys !== "class,examples,kinds")) {
    add('examples.json holds "class", "examples" and, where an argument is a tree or a list, "kinds"');
    return issues;
  }
  const cls = data.class;
  if (typeof cls !== "string" || !/^[A-Z][A-Za-z0-9]*$/.test(cls)) add('"class" is the class name, beginning with a capital', line('"class"'));
  const kinds = data.kinds;
  if (kinds !== undefined && (!isObject(kinds) || !Object.values(kinds).every((k) => Array.isArray(k) && k.every((x) => KINDS.includes(x as string))))) {
    add('"kinds" maps a method name to the kind ("plain", "tree" or "list") of each of its arguments', line('"kinds"'));
    return issues;
  }
  const examples = data.examples;
  if (!Array.isArray(examples) || examples.length !== 3) {
    add('"examples" is an array of three examples', line('"examples"'));
    return issues;
  }
  examples.forEach((e: unknown, i: number) => {
    const at = line('"calls"', i);
    const name = `example ${i + 1}`;
    if (!isObject(e) || Object.keys(e).sort().join() !== "calls,expected,why" || !Array.isArray(e.calls) || !Array.isArray(e.expected)) {
      add(`${name} holds exactly "calls" (an array), "expected" (an array) and "why"`, at);
      return;
    }
    const calls = e.calls as unknown[];
    if (calls.length < 2) add(`${name} constructs the class and makes at least one call`, at);
    calls.forEach((c, k) => {
      if (!Array.isArray(c) || typeof c[0] !== "string" || !IDENTIFIER.test(c[0])) {
        add(`${name}, call ${k + 1} is an array of the method's name and its arguments`, at);
        return;
      }
      if ((k === 0) !== (c[0] === cls)) add(`${name}, call ${k + 1}: the first call, and only the first, constructs ${String(cls)}`, at);
      const argKinds = (kinds as Record<string, string[]> | undefined)?.[c[0]] ?? [];
      c.slice(1).forEach((v: unknown, j: number) => {
        const kind = argKinds[j] ?? "plain";
        if (kind === "plain" ? plainProblem(v) : !Array.isArray(v) || v.some((x) => x !== null && !Number.isSafeInteger(x)) || (kind === "list" && v.includes(null))) {
          add(`${name}, call ${k + 1} ${c[0]}: argument ${j + 1} is not a ${kind} value`, at);
        } else if (kind === "tree" && !treeEntriesAllTaken(v as (number | null)[])) {
          add(`${name}, call ${k + 1} ${c[0]}: the tree ${formatValue(v as JsonValue)} has entries that no node takes`, at);
        }
      });
    });
    const expected = e.expected as unknown[];
    if (expected.length !== calls.length) add(`${name} has ${expected.length} expected value(s) for ${calls.length} call(s) (npm run content:expected fills them in)`, line('"expected"', i) ?? at);
    if (expected[0] !== null) add(`${name}: the constructor's expected value is null`, line('"expected"', i) ?? at);
    if (expected.some((v) => v !== null && plainProblem(v))) add(`${name}: an expected value is a plain value or null`, line('"expected"', i) ?? at);
    if (typeof e.why !== "string" || e.why.trim() === "" || e.why.includes("\n")) add(`${name} has a one-line "why"`, line('"why"', i) ?? at);
    else for (const found of checkProse(parseMarkdown(e.why), file)) add(`${name}, why: ${found.rule}`, line('"why"', i) ?? at);
  });
  return issues;
}
