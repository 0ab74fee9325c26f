// One table of encodings, run in both languages: JavaScript in a V8 context, Python through the runtime.
import { beforeAll, describe, expect, test } from "vitest";
import { runJsCases } from "./js-cases.ts";
import { SHOWN_CHARS } from "./limits.ts";
import { nodeJsContext, nodePython } from "./node-host.ts";
import type { CaseOutcome, JsonValue, RunRequest, ValueKind } from "./protocol.ts";
import { runPythonCases, type Interpreter } from "./python-cases.ts";

interface Row {
  name: string;
  kind: ValueKind;
  /** The argument handed to a function that returns it unchanged, or nothing when `build` makes the result. */
  arg?: JsonValue;
  /** Bodies that build the result themselves (Python, JavaScript). */
  build?: { python: string; javascript: string };
  expected: { actual: JsonValue } | { error: { python: string; javascript: string } };
}

const LIST_CYCLE = "the returned linked list has a cycle, so it cannot be shown as a list.";
const TREE_CYCLE = "the returned tree has a cycle, so it cannot be shown in level order.";

const ROWS: Row[] = [
  { name: "tree with a trailing null", kind: "tree", arg: [10, 5, 15, null, 8, 12, null], expected: { actual: [10, 5, 15, null, 8, 12] } },
  { name: "tree with an absent left child", kind: "tree", arg: [4, null, 9, 6, 11], expected: { actual: [4, null, 9, 6, 11] } },
  { name: "empty tree", kind: "tree", arg: [], expected: { actual: [] } },
  { name: "tree [null]", kind: "tree", arg: [null], expected: { actual: [] } },
  { name: "only a right child", kind: "tree", arg: [1, null, 2], expected: { actual: [1, null, 2] } },
  { name: "elements after the queue ran empty", kind: "tree", arg: [1, null, null, 5], expected: { actual: [1] } },
  { name: "trailing nulls in an argument", kind: "tree", arg: [1, 2, null, null, null], expected: { actual: [1, 2] } },
  {
    name: "left chain built by the solution",
    kind: "tree",
    build: { python: "TreeNode(1, TreeNode(2, TreeNode(3)))", javascript: "new TreeNode(1, new TreeNode(2, new TreeNode(3)))" },
    expected: { actual: [1, 2, null, 3] },
  },
  {
    name: "a node shared by two parents is written at each place",
    kind: "tree",
    build: { python: "(lambda s: TreeNode(1, s, s))(TreeNode(2))", javascript: "((s) => new TreeNode(1, s, s))(new TreeNode(2))" },
    expected: { actual: [1, 2, 2] },
  },
  {
    name: "tree with a cycle",
    kind: "tree",
    build: {
      python: "(lambda r: (setattr(r.left, 'right', r), r)[1])(TreeNode(1, TreeNode(2)))",
      javascript: "((r) => { r.left.right = r; return r; })(new TreeNode(1, new TreeNode(2)))",
    },
    expected: { error: { python: `ValueError: ${TREE_CYCLE}`, javascript: `Error: ${TREE_CYCLE}` } },
  },
  {
    name: "tree argument that is not an array",
    kind: "tree",
    arg: 7,
    expected: {
      error: {
        python: "ValueError: a tree argument must be a list of values, but the test case has something else.",
        javascript: 'Error: Argument "x" must be a list of values, but the test case has something else.',
      },
    },
  },
  { name: "empty list", kind: "list", arg: [], expected: { actual: [] } },
  { name: "list of three", kind: "list", arg: [1, 2, 3], expected: { actual: [1, 2, 3] } },
  {
    name: "list whose tail links back to the head",
    kind: "list",
    build: {
      python: "(lambda h: (setattr(h.next.next, 'next', h), h)[1])(ListNode(1, ListNode(2, ListNode(3))))",
      javascript: "((h) => { h.next.next.next = h; return h; })(new ListNode(1, new ListNode(2, new ListNode(3))))",
    },
    expected: { error: { python: `ValueError: ${LIST_CYCLE}`, javascript: `Error: ${LIST_CYCLE}` } },
  },
  {
    name: "list argument that is not an array",
    kind: "list",
    arg: "abc",
    expected: {
      error: {
        python: "ValueError: a linked-list argument must be a list of values, but the test case has something else.",
        javascript: 'Error: Argument "x" must be a list of values, but the test case has something else.',
      },
    },
  },
  { name: "plain value unchanged", kind: "plain", arg: [[1, "a"], true, 2.5], expected: { actual: [[1, "a"], true, 2.5] } },
];

function request(row: Pick<Row, "kind" | "arg" | "build">, language: "python" | "javascript"): RunRequest {
  const body = row.build?.[language] ?? "x";
  const code =
    language === "python"
      ? `class Solution:\n    def f(self, x):\n        return ${body}\n`
      : `function f(x) {\n  return ${body};\n}\n`;
  return {
    language,
    code,
    fn: {
      name: "f",
      params: [{ name: "x", pythonType: "", kind: row.build ? "plain" : row.kind }],
      returnType: "",
      returnKind: row.kind,
    },
    cases: [{ args: [row.arg ?? null], expected: null }],
    timeoutMs: 10_000,
  };
}

function expectedOutcome(row: Row, language: "python" | "javascript") {
  return "actual" in row.expected
    ? { actual: row.expected.actual, stdout: "" }
    : { error: row.expected.error[language], stdout: "" };
}

let py: Interpreter;
beforeAll(async () => {
  py = await nodePython()();
}, 60_000);

describe.each(ROWS)("$name", (row) => {
  test("JavaScript", async () => {
    const result = await runJsCases(request(row, "javascript"), nodeJsContext(), () => {});
    expect(result).toEqual({ outcomes: [expectedOutcome(row, "javascript")] });
  });
  test("Python", async () => {
    const result = await runPythonCases(request(row, "python"), py, () => {});
    expect(result).toEqual({ outcomes: [expectedOutcome(row, "python")] });
  });
});

// Values whose JSON text passes what a run sends back: only its first SHOWN_CHARS characters come back.
const TOO_LONG: { name: string; kind: ValueKind; build: { python: string; javascript: string }; head: string }[] = [
  {
    name: "five million numbers",
    kind: "plain",
    build: { python: "list(range(5_000_000))", javascript: "Array.from({ length: 5_000_000 }, (_, i) => i)" },
    head: "[0,1,2,3,4,5,6,7,8,9,10,",
  },
  { name: "a text of 200,000 characters", kind: "plain", build: { python: "'a' * 200_000", javascript: "'a'.repeat(200_000)" }, head: '"aaaa' },
  { name: "a list inside a list", kind: "plain", build: { python: "[[7] * 100_000]", javascript: "[new Array(100_000).fill(7)]" }, head: "[[7,7,7," },
  { name: "a JSON text of 100,001 characters", kind: "plain", build: { python: "[1] * 50_000", javascript: "new Array(50_000).fill(1)" }, head: "[1,1,1," },
  {
    name: "a linked list of long texts",
    kind: "list",
    build: {
      python: "functools.reduce(lambda n, v: ListNode(str(v) * 100, n), range(1_500), None)",
      javascript: "Array.from({ length: 1_500 }).reduce((n, _, v) => new ListNode(String(v).repeat(100), n), null)",
    },
    head: '["1499149914991499',
  },
];

describe.each(TOO_LONG)("$name comes back as its beginning", (row) => {
  const check = (outcome: CaseOutcome | undefined) => {
    expect(outcome?.actual).toBeUndefined();
    expect(outcome?.actualCut?.length).toBe(SHOWN_CHARS);
    expect(outcome?.actualCut?.startsWith(row.head)).toBe(true);
  };
  test("JavaScript", async () => {
    check((await runJsCases(request(row, "javascript"), nodeJsContext(), () => {})).outcomes[0]);
  });
  test("Python", async () => {
    check((await runPythonCases(request(row, "python"), py, () => {})).outcomes[0]);
  });
});

test.each(["python", "javascript"] as const)("in %s, a JSON text of 99,999 characters comes back whole", async (language) => {
  const row: Row = { name: "", kind: "plain", build: { python: "[1] * 49_999", javascript: "new Array(49_999).fill(1)" }, expected: { actual: [] } };
  const result = language === "python" ? await runPythonCases(request(row, language), py, () => {}) : await runJsCases(request(row, language), nodeJsContext(), () => {});
  expect(result.outcomes[0]?.actual).toEqual(new Array(49_999).fill(1));
});
