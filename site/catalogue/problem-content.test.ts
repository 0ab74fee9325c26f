import { describe, expect, test } from "vitest";
import { PROBLEMS, PROBLEMS_BY_SLUG } from "./catalogue.ts";
import { topicNeighbours } from "./neighbours.ts";
import { buildProblemContent, type ProblemFiles } from "./problem-content.ts";

const problem = (slug: string) => PROBLEMS_BY_SLUG.get(slug)!;
const none = { previous: null, next: null };
const files = (over: Partial<ProblemFiles> = {}): ProblemFiles => ({ solutions: new Map(), unknown: [], ...over });
const rules = (slug: string, f: ProblemFiles) => buildProblemContent(problem(slug), f, none, null).issues.map((i) => `${i.file}: ${i.rule}`).join("\n");

const designStatement = `### Task

Keep a stack.

### Function

- Python: class \`MinStack\` with \`push(val: int) -> None\` and \`getMin() -> int\`
- JavaScript: class \`MinStack\` with \`push(val)\` and \`getMin()\`

### Examples

### Example 1

Input: \`["MinStack", "push"], [[], [1]]\`
Output: \`[null, null]\`
Why: one.

### Example 2

Input: \`["MinStack"], [[]]\`
Output: \`[null]\`
Why: two.

### Example 3

Input: \`["MinStack"], [[]]\`
Output: \`[null]\`
Why: three.

### Constraints

- \`1 <= val\`
`;

const hints = JSON.stringify({ complexity: "<p>You should aim for a solution with <code>O(1)</code> time.</p>", items: ["<p>One.</p>", "<p>Two.</p>"] });

describe("which parts a problem may have", () => {
  test("nothing written: a page of the summary alone, no issue", () => {
    const { content, issues } = buildProblemContent(problem("candy"), null, none, null);
    expect(issues).toEqual([]);
    expect(content).toMatchObject({ statement: null, hints: null, explanation: null, solutions: [], runnable: null, premium: false });
  });

  test("a design problem writes its whole outline and has no record", () => {
    const { content, issues } = buildProblemContent(problem("min-stack"), files({ statement: designStatement, hints }), none, null);
    expect(issues).toEqual([]);
    expect(content.statement).toBe(designStatement);
    expect(content.hints?.items).toHaveLength(2);
    expect(rules("min-stack", files({ statement: designStatement, runnable: "{}" }))).toMatch(/runnable.json: this problem has no runnable record/);
  });

  test.each([
    ["hints off Core 150", "concatenation-of-array", files({ hints }), /hints.json: only the problems on Core 150 have hints/],
    ["a reason on Core 150", "min-stack", files({ reason: "Teaches stacks.\n" }), /reason.txt: only the problems that Extended 250 adds/],
    ["a reason only on all", "wiggle-sort", files({ reason: "Teaches sorting.\n" }), /reason.txt: only the problems that Extended 250 adds/],
    ["a reason with markup", "concatenation-of-array", files({ reason: "Teaches `arrays`.\n" }), /without markup/],
    ["a reason of two lines", "concatenation-of-array", files({ reason: "One.\nTwo.\n" }), /one sentence on one line/],
    ["an explanation of a javascript exercise", "counter", files({ explanation: "## Prerequisites\n" }), /the javascript exercises have no explanation/],
    ["a runnable record of a javascript exercise", "counter", files({ runnable: "{}" }), /the javascript exercises have no runnable record/],
    ["an unknown file", "candy", files({ unknown: ["notes.txt"] }), /problems\/candy\/notes.txt: not part of a problem folder/],
    ["an unknown solution language", "candy", files({ solutions: new Map([["perl.pl", "1"]]) }), /solutions\/perl.pl: a solution file is one of/],
    ["hints that are not HTML fragments as written", "min-stack", files({ hints: '{"complexity": "Aim low.", "items": []}' }), /begins "You should aim for a solution"[\s\S]*2 to 5 hints, not 0/],
    ["a hint with a script", "min-stack", files({ hints: hints.replace("<p>One.</p>", "<script>x()</script>") }), /<script> is not allowed/],
    ["broken JSON", "min-stack", files({ hints: '{"complexity": ' }), /hints.json: not valid JSON/],
    ["a runnable statement without its record", "two-sum", files({ statement: "### Task\n\nx\n\n### Constraints\n\n- y\n" }), /needs runnable.json/],
  ])("%s", (_name, slug, f, rule) => {
    expect(rules(slug, f)).toMatch(rule);
  });

  test("solutions stand in tab order; a runnable problem needs both reference solutions", () => {
    const solutions = new Map([["dart.dart", "d"], ["typescript.ts", "t"], ["python.py", "p\n\n"], ["go.go", "g"]]);
    const { content } = buildProblemContent(problem("candy"), files({ solutions }), none, null);
    expect(content.solutions).toEqual([{ lang: "python", code: "p" }, { lang: "typescript", code: "t" }, { lang: "go", code: "g" }, { lang: "dart", code: "d" }]);
    const record = JSON.stringify({ fn: { name: "candy", params: [{ name: "ratings", pythonType: "List[int]" }], returnType: "int" }, compare: "exact", cases: [1, 2, 3].map((n) => ({ args: [[n]], expected: 1, why: "One child." })) });
    expect(rules("candy", files({ runnable: record, solutions: new Map([["python.py", "x"]]) }))).toMatch(/solutions\/javascript.js: a runnable problem has Python and JavaScript reference solutions/);
  });

  test("a record whose expected values are not computed yet counts as not written; one missing value is an issue", () => {
    const record = (expected: (number | undefined)[]) => JSON.stringify({
      fn: { name: "candy", params: [{ name: "ratings", pythonType: "List[int]" }], returnType: "int" },
      compare: "exact",
      cases: expected.map((e) => ({ args: [[1]], ...(e === undefined ? {} : { expected: e }), why: "One child." })),
    });
    const statement = "### Task\n\nShare candy.\n\n### Constraints\n\n- `1 <= n`\n";
    const pending = buildProblemContent(problem("candy"), files({ statement, runnable: record([undefined, undefined, undefined]) }), none, null);
    expect(pending.issues).toEqual([]);
    expect([pending.content.statement, pending.content.runnable]).toEqual([null, null]);
    expect(rules("candy", files({ statement, runnable: record([1, undefined, 1]) }))).toMatch(/case 2 holds exactly "args", "expected" and "why"/);
  });

  test("a premium problem carries its LintCode number", () => {
    const { content } = buildProblemContent(problem("wiggle-sort"), null, none, 508);
    expect([content.premium, content.lintcodeNumber]).toEqual([true, 508]);
  });
});

describe("topicNeighbours", () => {
  const neighbours = topicNeighbours(PROBLEMS);
  const slugOf = (n: { slug: string } | null) => n?.slug ?? null;

  test("250 pages have a neighbour: 214 both, 18 next only, 18 previous only", () => {
    const shapes = { both: 0, next: 0, previous: 0, neither: 0 };
    for (const n of neighbours.values()) shapes[n.previous && n.next ? "both" : n.next ? "next" : n.previous ? "previous" : "neither"]++;
    expect(shapes).toEqual({ both: 214, next: 18, previous: 18, neither: 200 });
  });

  test("neighbours skip problems outside Extended 250 and stay within the topic", () => {
    for (const p of PROBLEMS) {
      const n = neighbours.get(p.slug)!;
      for (const other of [n.previous, n.next]) if (other) expect([other.topic, other.lists.includes("extended250")]).toEqual([p.topic, true]);
      if (!p.lists.includes("extended250")) expect(n).toEqual(none);
    }
    // arrays-hashing begins contains-duplicate, valid-anagram, concatenation-of-array, replace-elements... (only on all)
    const first = PROBLEMS.find((p) => p.topic === "arrays-hashing" && p.lists.includes("extended250"))!;
    expect(slugOf(neighbours.get(first.slug)!.previous)).toBeNull();
    const outsider = PROBLEMS.find((p) => p.topic === "arrays-hashing" && !p.lists.includes("extended250"))!;
    const index = PROBLEMS.indexOf(outsider);
    const before = PROBLEMS.slice(0, index).filter((p) => p.topic === outsider.topic && p.lists.includes("extended250")).at(-1)!;
    const after = PROBLEMS.slice(index + 1).find((p) => p.topic === outsider.topic && p.lists.includes("extended250"))!;
    expect(slugOf(neighbours.get(before.slug)!.next)).toBe(after.slug);
  });

  test("no javascript exercise has a neighbour", () => {
    for (const p of PROBLEMS.filter((q) => q.topic === "javascript")) expect(neighbours.get(p.slug)).toEqual(none);
  });
});
