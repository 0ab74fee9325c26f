// Runs a request's cases as JavaScript in a given global scope: the worker's own, or a V8 context in Node.
import { decodeArg, encodeResult, returnedValue, type NodeConstructors } from "./encodings.ts";
import { clipText, ERROR_CUT_NOTE } from "./limits.ts";
import type { CaseOutcome, OnOutcome, RunRequest, RunResult } from "./protocol.ts";

/** The only way the case runner reaches the scope the user's code lives in. */
export interface EvalContext {
  global: typeof globalThis;
  /** Evaluates text as global code, so top-level declarations of sloppy code land on the global object. */
  evaluate(text: string): unknown;
}

// The members of the global object that the runner reads or replaces.
type UserGlobal = NodeConstructors & { __zubUserFn?: unknown; console: unknown };

const USER_FILE = "user-code.js";
const MAX_OUT = 64_000;
const CUT_NOTE = "\n... output cut here, it was too long ...\n";
const NAME = /^[A-Za-z_$][A-Za-z0-9_$]*$/;
const { stringify } = JSON;

// Plain constructor functions, so that a user's own top-level declaration of the same name replaces them.
export const NODE_DECLARATIONS = `function TreeNode(val, left, right) {
  this.val = val === undefined ? 0 : val;
  this.left = left === undefined ? null : left;
  this.right = right === undefined ? null : right;
}
function ListNode(val, next) {
  this.val = val === undefined ? 0 : val;
  this.next = next === undefined ? null : next;
}`;

export async function runJsCases(request: RunRequest, context: EvalContext, onOutcome: OnOutcome): Promise<RunResult> {
  const { name, params } = request.fn;
  // The name is written into the evaluated text, so it is checked before anything runs.
  if (!NAME.test(name)) return { outcomes: [], error: `"${name}" is not a valid function name.` };

  const scope = context.global as unknown as UserGlobal;
  context.evaluate(NODE_DECLARATIONS);
  const capture = createConsoleCapture();
  scope.console = capture.console;
  scope.__zubUserFn = undefined;
  try {
    context.evaluate(
      `${request.code}\n;globalThis.__zubUserFn = typeof ${name} === 'function' ? ${name} : undefined;\n//# sourceURL=${USER_FILE}`,
    );
  } catch (error) {
    return { outcomes: [], error: describeJsError(error) };
  }
  capture.take();

  const fn = scope.__zubUserFn;
  if (typeof fn !== "function") {
    const list = params.map((param) => param.name).join(", ");
    return {
      outcomes: [],
      error: `Your code needs a function named ${name}. Define it like this: function ${name}(${list}) { ... }`,
    };
  }

  const outcomes: CaseOutcome[] = [];
  for (const testCase of request.cases) {
    let outcome: CaseOutcome;
    try {
      // The node constructors are read per case: the user's top level may have replaced them.
      const args = params.map((param, at) => decodeArg(testCase.args[at], param, scope));
      const result: unknown = await fn(...args);
      outcome = { ...returnedValue(encodeResult(result, request.fn.returnKind)), stdout: capture.take() };
    } catch (error) {
      outcome = { error: describeJsError(error), stdout: capture.take() };
    }
    outcomes.push(outcome);
    onOutcome(outcome);
  }
  return { outcomes };
}

/** One line: the error's name, its message and the innermost line of the user's code. */
export function describeJsError(thrown: unknown): string {
  if (typeof thrown === "object" && thrown !== null && "message" in thrown) {
    const { name, message, stack } = thrown as { name?: unknown; message?: unknown; stack?: unknown };
    const line = typeof stack === "string" ? /user-code\.js:(\d+)/.exec(stack)?.[1] : undefined;
    const title = name === undefined || name === null || name === "" ? "Error" : clipText(textOf(name), ERROR_CUT_NOTE);
    return `${title}: ${clipText(textOf(message), ERROR_CUT_NOTE)}${line ? ` (line ${line})` : ""}`;
  }
  return `Error: ${clipText(textOf(thrown), ERROR_CUT_NOTE)}`;
}

export interface ConsoleCapture {
  console: Record<"log" | "info" | "warn" | "error" | "debug", (...values: unknown[]) => void>;
  /** The text written since the last call, which empties the buffer. */
  take(): string;
}

export function createConsoleCapture(): ConsoleCapture {
  let buffer = "";
  const write = (...values: unknown[]): void => {
    if (buffer.length >= MAX_OUT) return;
    buffer += values.map(formatLogged).join(" ") + "\n";
    if (buffer.length >= MAX_OUT) buffer = buffer.slice(0, MAX_OUT) + CUT_NOTE;
  };
  return {
    console: { log: write, info: write, warn: write, error: write, debug: write },
    take() {
      const text = buffer;
      buffer = "";
      return text;
    },
  };
}

function formatLogged(value: unknown): string {
  if (typeof value === "string") return value;
  if (isErrorObject(value)) {
    const { stack } = value as { stack?: unknown };
    return typeof stack === "string" && stack !== "" ? stack : textOf(value);
  }
  if (typeof value === "object" && value !== null) {
    try {
      const json = stringify(value) as string | undefined;
      if (json !== undefined) return json;
    } catch {
      // A cycle or a big integer: fall back to the text form below.
    }
  }
  return textOf(value);
}

// Works across realms, which instanceof does not (the Node tests run user code in a V8 context of its own).
function isErrorObject(value: unknown): boolean {
  return value instanceof Error || Object.prototype.toString.call(value) === "[object Error]";
}

function textOf(value: unknown): string {
  try {
    return String(value);
  } catch {
    return Object.prototype.toString.call(value);
  }
}
