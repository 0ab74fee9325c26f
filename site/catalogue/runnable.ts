// The runnable record of a problem: built from content/problems/<slug>/runnable.json and turned into the
// statement's Function and Example lines, so that the page and the test cases say the same thing. The code pane
// imports this module too, so it stays free of build-time tools; the rules live in runnable-check.ts.
import type { FunctionSignature, JsonValue, TestCase, ValueKind } from "../runner/protocol.ts";
import { jsDocType } from "../workspace/starter-code.ts";

export type CompareMode = "exact" | "unordered" | "unordered-deep";

export interface RunnableProblem {
  fn: FunctionSignature;
  cases: TestCase[];
  compare: CompareMode;
}

/** runnable.json as authors write it: kinds are derived, each case carries its example's "Why" line. */
export interface RunnableSource {
  fn: { name: string; params: { name: string; pythonType: string }[]; returnType: string };
  compare: CompareMode;
  cases: { args: JsonValue[]; expected: JsonValue; why: string }[];
}

type ValueCheck = (v: unknown) => boolean;

const isInt: ValueCheck = (v) => typeof v === "number" && Number.isSafeInteger(v);
const isNum: ValueCheck = (v) => typeof v === "number" && Number.isFinite(v) && (!Number.isInteger(v) || Number.isSafeInteger(v));
const isStr: ValueCheck = (v) => typeof v === "string" && /^[\x00-\x7f]*$/.test(v);
const isBool: ValueCheck = (v) => typeof v === "boolean";
const arrayOf = (item: ValueCheck): ValueCheck => (v) => Array.isArray(v) && v.every(item);
const isTreeArray: ValueCheck = (v) => Array.isArray(v) && v.every((x) => x === null || isInt(x));
const isListArray: ValueCheck = arrayOf(isInt);

interface Annotation { kind: ValueKind; check: ValueCheck }

/** Every annotation a signature may use, with the kind it implies and the values it admits. */
export const ANNOTATIONS: Readonly<Record<string, Annotation>> = {
  "int": { kind: "plain", check: isInt },
  "bool": { kind: "plain", check: isBool },
  "float": { kind: "plain", check: isNum },
  "str": { kind: "plain", check: isStr },
  "List[int]": { kind: "plain", check: arrayOf(isInt) },
  "list[int]": { kind: "plain", check: arrayOf(isInt) },
  "List[List[int]]": { kind: "plain", check: arrayOf(arrayOf(isInt)) },
  "list[list[int]]": { kind: "plain", check: arrayOf(arrayOf(isInt)) },
  "List[str]": { kind: "plain", check: arrayOf(isStr) },
  "list[str]": { kind: "plain", check: arrayOf(isStr) },
  "List[List[str]]": { kind: "plain", check: arrayOf(arrayOf(isStr)) },
  "list[list[str]]": { kind: "plain", check: arrayOf(arrayOf(isStr)) },
  "list[float]": { kind: "plain", check: arrayOf(isNum) },
  "List[bool]": { kind: "plain", check: arrayOf(isBool) },
  "Optional[TreeNode]": { kind: "tree", check: isTreeArray },
  "TreeNode": { kind: "tree", check: isTreeArray },
  "Optional[ListNode]": { kind: "list", check: isListArray },
  "ListNode": { kind: "list", check: isListArray },
};

/** The kind follows from the annotation text alone. */
export function kindOf(annotation: string): ValueKind {
  return annotation.includes("TreeNode") ? "tree" : annotation.includes("ListNode") ? "list" : "plain";
}

export function toRunnable(source: RunnableSource): RunnableProblem {
  return {
    fn: {
      name: source.fn.name,
      params: source.fn.params.map((p) => ({ name: p.name, pythonType: p.pythonType, kind: kindOf(p.pythonType) })),
      returnType: source.fn.returnType,
      returnKind: kindOf(source.fn.returnType),
    },
    cases: source.cases.map((c) => ({ args: c.args, expected: c.expected })),
    compare: source.compare,
  };
}

// ---- statement lines ----

export function pythonSignature(fn: FunctionSignature): string {
  return `def ${fn.name}(${fn.params.map((p) => `${p.name}: ${p.pythonType}`).join(", ")}) -> ${fn.returnType}`;
}

export function javascriptSignature(fn: FunctionSignature): string {
  const tags = [...fn.params.map((p) => `@param {${jsDocType(p.pythonType)}} ${p.name}`), `@return {${jsDocType(fn.returnType)}}`];
  return `/** ${tags.join(" ")} */ function ${fn.name}(${fn.params.map((p) => p.name).join(", ")})`;
}

/** A value as the examples show it: JSON with a blank after each comma. */
export function formatValue(value: JsonValue): string {
  return Array.isArray(value) ? `[${value.map(formatValue).join(", ")}]` : JSON.stringify(value);
}

/** Markdown inline code for any text, backticks inside included. */
export function inlineCode(text: string): string {
  const longest = Math.max(0, ...[...text.matchAll(/`+/g)].map((m) => m[0].length));
  const fence = "`".repeat(longest + 1);
  const pad = text.startsWith("`") || text.endsWith("`") ? " " : "";
  return `${fence}${pad}${text}${pad}${fence}`;
}

export function exampleInput(fn: FunctionSignature, args: JsonValue[]): string {
  return fn.params.map((p, i) => `${p.name} = ${formatValue(args[i])}`).join(", ");
}

/** The "Function" section of a runnable problem's statement. */
export function functionSection(fn: FunctionSignature): string {
  return `### Function\n\n- Python: ${inlineCode(pythonSignature(fn))}\n- JavaScript: ${inlineCode(javascriptSignature(fn))}\n`;
}

/** The three lines of one example, as one paragraph. */
export function exampleLines(fn: FunctionSignature, c: { args: JsonValue[]; expected: JsonValue; why: string }): string {
  return `Input: ${inlineCode(exampleInput(fn, c.args))}\nOutput: ${inlineCode(formatValue(c.expected))}\nWhy: ${c.why}`;
}

/** "Examples" and "Example 1" to "Example 3", one per case. */
export function examplesSection(source: RunnableSource): string {
  const fn = toRunnable(source).fn;
  return examplesSectionOf(source.cases.map((c) => exampleLines(fn, c)));
}

/** "Examples" and one numbered section per paragraph of example lines. */
export function examplesSectionOf(paragraphs: string[]): string {
  return ["### Examples\n", ...paragraphs.map((lines, i) => `### Example ${i + 1}\n\n${lines}\n`)].join("\n");
}
