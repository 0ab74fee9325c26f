import { describe, expect, test } from "vitest";
import { PROBLEMS, PROBLEMS_BY_SLUG } from "./catalogue.ts";
import { topicNeighbours } from "./neighbours.ts";
import { EXPLANATION_LANGUAGES } from "./languages.ts";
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

### Constraints

- \`1 <= val\`
`;

const designExamples = JSON.stringify({
  class: "MinStack",
  examples: [
    { calls: [["MinStack"], ["push", 4], ["getMin"]], expected: [null, null, 4], why: "One value." },
    { calls: [["MinStack"], ["push", "a b"], ["getMin"]], expected: [null, null, "a b"], why: "A text." },
    { calls: [["MinStack"], ["push", [1, 2]], ["getMin"]], expected: [null, null, [1, 2]], why: "An array." },
  ],
});

const hints = JSON.stringify({ complexity: "<p>You should aim for a solution with <code>O(1)</code> time.</p>", items: ["<p>One.</p>", "<p>Two.</p>"] });

describe("which parts a problem may have", () => {
  test("nothing written: a page of the summary alone, no issue", () => {
    const { content, issues } = buildProblemContent(problem("candy"), null, none, null);
    expect(issues).toEqual([]);
    expect(content).toMatchObject({ statement: null, hints: null, explanation: null, solutions: [], runnable: null, premium: false });
  });

  test("a design problem writes all but its Examples, which come from examples.json; it has no record", () => {
    const solutions = new Map([["python.py", "p"], ["javascript.js", "j"]]);
    const { content, issues } = buildProblemContent(problem("min-stack"), files({ statement: designStatement, examples: designExamples, hints, solutions }), none, null);
    expect(issues).toEqual([]);
    expect(content.statement).toBe(designStatement.replace("### Constraints", `### Examples

### Example 1

Input: \`MinStack(), push(4), getMin()\`
Output: \`[null, null, 4]\`
Why: One value.

### Example 2

Input: \`MinStack(), push("a b"), getMin()\`
Output: \`[null, null, "a b"]\`
Why: A text.

### Example 3

Input: \`MinStack(), push([1, 2]), getMin()\`
Output: \`[null, null, [1, 2]]\`
Why: An array.

### Constraints`));
    expect(content.hints?.items).toHaveLength(2);
    expect(content.runnable).toBeNull();
    expect(rules("min-stack", files({ statement: designStatement, examples: designExamples, runnable: "{}", solutions }))).toMatch(/runnable.json: this problem has no runnable record/);
  });

  test.each([
    ["no examples.json", files({ statement: designStatement }), /examples.json: a design problem's statement needs examples.json/],
    ["written examples besides examples.json", files({ statement: designStatement.replace("### Constraints", "### Examples\n\n### Constraints"), examples: designExamples }), /the headings are "Task", "Function", "Constraints" in this order \(the build adds the Examples from examples.json\)/],
    ["no reference solutions", files({ statement: designStatement, examples: designExamples }), /solutions\/python.py: a design problem has Python and JavaScript reference solutions/],
    ["two examples", files({ examples: JSON.stringify({ ...JSON.parse(designExamples), examples: JSON.parse(designExamples).examples.slice(1) }) }), /"examples" is an array of three examples/],
    ["a first call that is not the constructor", files({ examples: designExamples.replace('[["MinStack"],["push",4]', '[["push",4],["MinStack"]') }), /example 1, call 1: the first call, and only the first, constructs MinStack[\s\S]*example 1, call 2/],
    ["an expected value missing", files({ examples: designExamples.replace("[null,null,4]", "[null,4]") }), /example 1 has 2 expected value\(s\) for 3 call\(s\)/],
    ["an object argument", files({ examples: designExamples.replace('["push",4]', '["push",{"a":4}]') }), /example 1, call 2 push: argument 1 is not a plain value/],
    ["a tree argument with an untaken entry", files({ examples: designExamples.replace('"class":"MinStack"', '"class":"MinStack","kinds":{"push":["tree"]}').replace('["push",[1,2]]', '["push",[null,1]]') }), /the tree \[null, 1\] has entries that no node takes/],
    ["a Why of two lines", files({ examples: designExamples.replace("One value.", "One\\nvalue.") }), /example 1 has a one-line "why"/],
  ])("a design problem's examples: %s", (_name, f, rule) => {
    expect(rules("min-stack", f)).toMatch(rule);
  });

  test.each([
    ["hints off Core 150", "concatenation-of-array", files({ hints }), /hints.json: only the problems on Core 150 have hints/],
    ["a reason on Core 150", "min-stack", files({ reason: "Teaches stacks.\n" }), /reason.txt: only the problems that Extended 250 adds/],
    ["a reason only on all", "wiggle-sort", files({ reason: "Teaches sorting.\n" }), /reason.txt: only the problems that Extended 250 adds/],
    ["a reason with markup", "concatenation-of-array", files({ reason: "Teaches `arrays`.\n" }), /without markup/],
    ["a reason of two lines", "concatenation-of-array", files({ reason: "One.\nTwo.\n" }), /one sentence on one line/],
    ["an explanation of a javascript exercise", "counter", files({ explanation: "## Prerequisites\n" }), /the javascript exercises have no explanation/],
    ["a runnable record of a javascript exercise", "counter", files({ runnable: "{}" }), /the javascript exercises have no runnable record/],
    ["examples.json on a problem that is no design problem", "candy", files({ examples: "{}" }), /examples.json: only the design problems have examples.json/],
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

  test("without a file of its own, each of the eight languages takes the explanation's last approach", () => {
    const group = (k: number) => [":::code", ...EXPLANATION_LANGUAGES.flatMap((l) => ["```" + l, `${l} ${k}`, "```"]), ":::"].join("\n");
    const approach = (k: number) => `## ${k}. Way ${k}\n\n${group(k)}\n\n### Time & Space Complexity\n\n- Time complexity: $O(n)$\n- Space complexity: $O(1)$\n\n---\n`;
    const explanation = `## Prerequisites\n\nBefore attempting this problem, you should be comfortable with:\n\n- **Arrays** - the input is one\n\n---\n\n${approach(1)}\n${approach(2)}`;
    const solutions = new Map([["python.py", "p"], ["javascript.js", "j"], ["go.go", "g"], ["ruby.rb", "r"]]);
    const { content, issues } = buildProblemContent(problem("candy"), files({ explanation, solutions }), none, null);
    expect(issues).toEqual([]);
    expect(content.solutions.map((s) => `${s.lang}: ${s.code}`)).toEqual([
      "python: p", "java: java 2", "cpp: cpp 2", "javascript: j", "typescript: typescript 2", "csharp: csharp 2",
      "go: g", "kotlin: kotlin 2", "swift: swift 2", "rust: rust 2", "ruby: r",
    ]);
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
