// The JavaScript worker's case runner, in a fresh V8 context per run as a fresh worker gives.
import { describe, expect, test } from "vitest";
import { runJsCases } from "./js-cases.ts";
import { ERROR_CUT_NOTE, SHOWN_CHARS } from "./limits.ts";
import { nodeJsContext } from "./node-host.ts";
import type { CaseOutcome, JsonValue, RunRequest, RunResult, ValueKind } from "./protocol.ts";

const CUT = "\n... output cut here, it was too long ...\n";

function request(code: string, cases: JsonValue[][] = [[1]], kinds: ValueKind[] = ["plain"], name = "f"): RunRequest {
  return {
    language: "javascript",
    code,
    fn: { name, params: kinds.map((kind, at) => ({ name: `a${at}`, pythonType: "", kind })), returnType: "", returnKind: "plain" },
    cases: cases.map((args) => ({ args, expected: null })),
    timeoutMs: 10_000,
  };
}

const run = (code: string, cases?: JsonValue[][], kinds?: ValueKind[]): Promise<RunResult> =>
  runJsCases(request(code, cases, kinds), nodeJsContext(), () => {});
const ok = (actual: JsonValue, stdout = ""): CaseOutcome => ({ actual, stdout });
const failed = (error: string, stdout = ""): CaseOutcome => ({ error, stdout });

describe("preparing the code", () => {
  test("a name that is not an identifier is refused before anything is evaluated", async () => {
    const context = nodeJsContext();
    const result = await runJsCases(request("globalThis.touched = true;", [[1]], ["plain"], "two-sum"), context, () => {});
    expect(result).toEqual({ outcomes: [], error: '"two-sum" is not a valid function name.' });
    expect((context.global as { touched?: boolean }).touched).toBeUndefined();
  });

  test("no function of the name", async () => {
    const twoSum = {
      ...request("function other() {}"),
      fn: {
        name: "twoSum",
        params: [
          { name: "nums", pythonType: "List[int]", kind: "plain" as const },
          { name: "target", pythonType: "int", kind: "plain" as const },
        ],
        returnType: "List[int]",
        returnKind: "plain" as const,
      },
    };
    expect(await runJsCases(twoSum, nodeJsContext(), () => {})).toEqual({
      outcomes: [],
      error: "Your code needs a function named twoSum. Define it like this: function twoSum(nums, target) { ... }",
    });
  });

  test.each([
    ["a syntax error", "function f(x) {", /^SyntaxError: Unexpected end of input$/],
    ["an exception at the top level", "const a = 1;\nnull.x;", /^TypeError: Cannot read properties of null \(reading 'x'\) \(line 2\)$/],
  ])("%s", async (_, code, error) => {
    const result = await run(code);
    expect(result.outcomes).toEqual([]);
    expect(result.error).toMatch(error);
  });

  test.each([
    ["a const arrow function", "const f = (x) => x * 2", 2],
    ["a function in strict code", '"use strict";\nfunction f(x) { return x + 1; }', 2],
    ["an async function, awaited per case", "async function f(x) { await null; return x + 2; }", 3],
  ])("finds %s", async (_, code, actual) => {
    expect(await run(code)).toEqual({ outcomes: [ok(actual)] });
  });
});

describe("running the cases", () => {
  test.each([
    ["a class is found, and calling it fails every case", "class f {}", "TypeError: Class constructor f cannot be invoked without 'new'"],
    ["a thrown text", "function f() { throw 'boom'; }", "Error: boom"],
    ["an error whose name is empty", 'function f() {\n  const e = new Error("m");\n  e.name = "";\n  throw e;\n}', "Error: m (line 2)"],
    ["a failure inside a built-in carries the user's line", "function f(x) {\n  return [].reduce((a, b) => a + b);\n}", "TypeError: Reduce of empty array with no initial value (line 2)"],
    ["a console method other than the five", "function f() {\n  console.table([1]);\n}", "TypeError: console.table is not a function (line 2)"],
    ["a rejected promise", "async function f() {\n  await null;\n  throw new RangeError('late');\n}", "RangeError: late (line 3)"],
    ["a huge allocation", "function f() {\n  return new Array(2 ** 32);\n}", "RangeError: Invalid array length (line 2)"],
    ["deep recursion", "function f(x) {\n  return f(x + 1) + 1;\n}", "RangeError: Maximum call stack size exceeded (line 2)"],
  ])("%s", async (_, code, error) => {
    expect(await run(code, [[1], [2]])).toEqual({ outcomes: [failed(error), failed(error)] });
  });

  test("a failing case keeps its output and the run goes on", async () => {
    const code = "function f(x) {\n  console.log('before', x);\n  if (x === 1) throw new Error('one');\n  return x;\n}";
    expect(await run(code, [[1], [2]])).toEqual({
      outcomes: [failed("Error: one (line 3)", "before 1\n"), ok(2, "before 2\n")],
    });
  });

  test("top-level output shows nowhere; each case shows its own, formatted", async () => {
    const code = `console.log("top");
function f(x) {
  console.log([1, 2]);
  console.info("t", 1, null, undefined);
  console.warn();
  console.error({ a: [x] });
  return x;
}`;
    expect(await run(code)).toEqual({ outcomes: [ok(1, '[1,2]\nt 1 null undefined\n\n{"a":[1]}\n')] });
  });

  test("a logged error shows its stack, a cyclic object its text form", async () => {
    const code = "function f() {\n  const o = {};\n  o.o = o;\n  console.log(new TypeError('x'), o);\n  return 0;\n}";
    const { outcomes } = await run(code);
    expect(outcomes[0]!.stdout).toMatch(/^TypeError: x\n {4}at f \(user-code\.js:4:[\s\S]* \[object Object\]\n$/);
  });

  test.each([
    [63_998, "a".repeat(63_998) + "\n"],
    [63_999, "a".repeat(63_999) + "\n" + CUT],
    [70_000, "a".repeat(64_000) + CUT],
  ])("logging %i characters", async (size, stdout) => {
    const { outcomes } = await run(`function f() {\n  console.log("a".repeat(${size}));\n  return 0;\n}`);
    expect(outcomes[0]!.stdout === stdout).toBe(true);
  });

  test("nothing is kept once the cap is reached", async () => {
    const { outcomes } = await run(`function f() {\n  console.log("a".repeat(63_999));\n  console.log("more");\n  return 0;\n}`);
    expect(outcomes[0]!.stdout === "a".repeat(63_999) + "\n" + CUT).toBe(true);
  });

  test("a global counter keeps counting across cases and starts afresh on the next run", async () => {
    const code = "var n = 0;\nfunction f() { return ++n; }";
    const expected = { outcomes: [ok(1), ok(2), ok(3)] };
    expect(await run(code, [[0], [0], [0]])).toEqual(expected);
    expect(await run(code, [[0], [0], [0]])).toEqual(expected);
  });

  test("a top-level TreeNode declaration also builds the arguments; a class of that name does not", async () => {
    const declared = "function TreeNode(val) { this.val = val * 10; this.left = null; this.right = null; }\nfunction f(root) { return [root.val, root.left.val]; }";
    expect(await run(declared, [[[1, 2]]], ["tree"])).toEqual({ outcomes: [ok([10, 20])] });
    const scoped = "class TreeNode { constructor(val) { this.val = val * 10; } }\nfunction f(root) { return [root.val, root.left.val]; }";
    expect(await run(scoped, [[[1, 2]]], ["tree"])).toEqual({ outcomes: [ok([1, 2])] });
  });

  test("each outcome is reported before the next case starts", async () => {
    const seen: CaseOutcome[] = [];
    const result = await runJsCases(request("async function f(x) { return x * 2; }", [[1], [2]]), nodeJsContext(), (o) => seen.push(o));
    expect(seen).toEqual([ok(2), ok(4)]);
    expect(result.outcomes).toEqual(seen);
  });
});

describe("results made JSON-safe", () => {
  test.each<[string, string, JsonValue]>([
    ["undefined", "undefined", null],
    ["a Set", "new Set([1])", {}],
    ["NaN and the infinities", "[NaN, Infinity, -Infinity]", [null, null, null]],
    ["a function", "() => 1", null],
    ["a symbol", "Symbol('s')", null],
    ["undefined members", "({ a: undefined, b: [undefined, () => 1], c: 1 })", { b: [null, null], c: 1 }],
    ["a date through its toJSON", "new Date(0)", "1970-01-01T00:00:00.000Z"],
  ])("%s", async (_, expression, actual) => {
    expect(await run(`function f() {\n  return ${expression};\n}`)).toEqual({ outcomes: [ok(actual)] });
  });

  test.each([
    ["an object that refers to itself", "(() => { const o = {}; o.o = o; return o; })()", /^TypeError: Converting circular structure to JSON/],
    ["an array inside itself", "(() => { const a = [1]; a.push(a); return a; })()", /^TypeError: Converting circular structure to JSON/],
    ["a big integer", "10n", /^TypeError: Do not know how to serialize a BigInt$/],
  ])("%s fails the case", async (_, expression, error) => {
    const { outcomes } = await run(`function f() {\n  return ${expression};\n}`);
    expect(outcomes[0]!.error).toMatch(error);
  });
});

describe("results too long to come back whole", () => {
  test.each([
    ["an error", "throw new Error('x'.repeat(20_000));", `Error: ${"x".repeat(SHOWN_CHARS)}${ERROR_CUT_NOTE} (line 2)`],
    ["a thrown text", "throw 'x'.repeat(20_000);", `Error: ${"x".repeat(SHOWN_CHARS)}${ERROR_CUT_NOTE}`],
  ])("a long message of %s is cut", async (_, statement, error) => {
    const { outcomes } = await run(`function f() {\n  ${statement}\n}`);
    expect(outcomes[0]!.error === error).toBe(true);
  });
});
