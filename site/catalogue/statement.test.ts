import { describe, expect, test } from "vitest";
import { parseMarkdown, renderMarkdown, textOf } from "./markdown.ts";
import type { RunnableSource } from "./runnable.ts";
import { checkStatement, composeStatement, STATEMENT_HEADINGS, type StatementContext } from "./statement.ts";

const runnable: RunnableSource = {
  fn: { name: "hasCycle", params: [{ name: "head", pythonType: "Optional[ListNode]" }], returnType: "bool" },
  compare: "exact",
  cases: [{ args: [[]], expected: false, why: "An empty list has no cycle." }],
};

const generatedSource = "### Task\n\nFind it.\n\n### Constraints\n\n- `1 <= n`\n";

const written = `### Task

A stall keeps prices.

### Function

- Python: \`def f(a: int) -> int\`
- JavaScript: \`/** @param {number} a @return {number} */ function f(a)\`

### Examples

### Example 1

Input: \`a = 1\`
Output: \`1\`
Why: one.

### Example 2

Input: \`a = 2\`

Output: \`2\`

Why: two, and this reason is long enough
to wrap onto a second line.

### Example 3

Input: \`a = 3\`
Output: \`3\`
Why: three.

### Constraints

- \`1 <= a <= 9\`
`;

const ctx = (over: Partial<StatementContext> = {}): StatementContext => ({ shape: "written", javascriptOnly: false, runnable: null, ...over });
const rules = (source: string, c = ctx()) => checkStatement(source, "s.md", c).map((i) => `${i.line}: ${i.rule}`).join("\n");

describe("composing", () => {
  test("a runnable statement gets Function and Examples between Task and Constraints", () => {
    const twoCases: RunnableSource = { ...runnable, cases: [runnable.cases[0], runnable.cases[0], runnable.cases[0]] };
    const full = composeStatement(generatedSource, "generated", twoCases);
    const headings = parseMarkdown(full).filter((n) => n.type === "heading").map((n) => textOf(n));
    expect(headings).toEqual([...STATEMENT_HEADINGS]);
    expect(full).toContain("- Python: `def hasCycle(head: Optional[ListNode]) -> bool`\n");
    expect(rules(full)).toBe("");
  });

  test("a statement with its own examples gets Function alone", () => {
    const own = written.replace(/### Function[\s\S]*?### Examples/, "### Examples").replace("Input: `a = 3`\nOutput: `3`", "Input: `head = []`\nOutput: `false`");
    expect(rules(own, ctx({ shape: "own-examples", runnable }))).toBe("");
    const full = composeStatement(own, "own-examples", runnable);
    expect(full.indexOf("### Function")).toBeLessThan(full.indexOf("### Examples"));
    expect(rules(written.replace(/### Function[\s\S]*?### Examples/, "### Examples"), ctx({ shape: "own-examples", runnable })))
      .toMatch(/"Example 3" is the problem's one case: Input: `head = \[\]`/);
  });
});

describe("outline rules", () => {
  test("a sound written statement passes, a wrapped Why and three-paragraph example included", () => {
    expect(rules(written)).toBe("");
  });

  test.each([
    ["headings out of order", written.replace("### Examples\n\n### Example 1", "### Example 1"), /the headings are "Task", "Function", "Examples"/],
    ["a level-2 heading", written.replace("### Constraints", "## Constraints"), /level-3 heading/],
    ["text before Task", `Intro.\n\n${written}`, /^1: the statement begins with the heading "### Task"/],
    ["five Task paragraphs", written.replace("A stall keeps prices.", "a\n\nb\n\nc\n\nd\n\ne"), /1 to 4 paragraphs, not 5/],
    ["an example without Why", written.replace("Why: three.", "Because three."), /^\d+: "Example 3" is three lines/m],
    ["eleven constraints", written.replace("- `1 <= a <= 9`", Array(11).fill("- c").join("\n")), /1 to 10 items/],
    ["text under Examples", written.replace("### Examples\n", "### Examples\n\nSee below.\n"), /nothing under it/],
    ["a missing JavaScript entry", written.replace(/- JavaScript: .*\n/, ""), /"Python:" then "JavaScript:"/],
    ["a Python entry that is no signature", written.replace("`def f(a: int) -> int`", "`f(a)`"), /begins with "def"/],
    ["raw HTML outside the allow-list", written.replace("A stall keeps prices.", 'A <span class="x">stall</span>.'), /<span> is not allowed/],
    ["attributes on an allowed tag", written.replace("A stall keeps prices.", 'A <b onclick="x">stall</b>.'), /may not carry attributes/],
    ["a script", written.replace("A stall keeps prices.", "<script>alert(1)</script>"), /<script> is not allowed/],
    ["a javascript: link", written.replace("A stall keeps prices.", "[x](javascript:alert(1))"), /https:\/\//],
  ])("%s", (_name, source, rule) => {
    expect(rules(source)).toMatch(rule);
  });

  test("a javascript exercise lists the JavaScript signature alone", () => {
    const jsOnly = written.replace(/- Python: .*\n/, "");
    expect(rules(jsOnly, ctx({ javascriptOnly: true }))).toBe("");
    expect(rules(written, ctx({ javascriptOnly: true }))).toMatch(/lists "JavaScript:", each with/);
  });

  test("a runnable source writes Task and Constraints only", () => {
    expect(rules(generatedSource, ctx({ shape: "generated", runnable }))).toBe("");
    expect(rules(written, ctx({ shape: "generated", runnable }))).toMatch(/the build adds Function and Examples/);
  });

  test("issues name the line of the offending block", () => {
    const issues = checkStatement(written.replace("Why: three.", "Because three."), "s.md", ctx());
    const line = written.split("\n").indexOf("Input: `a = 3`") + 1;
    expect(issues.map((i) => i.line)).toEqual([line]);
  });
});

describe("rendering", () => {
  test("no heading ids, plain quotes and dashes, line breaks kept, fences keep their language class", () => {
    const html = renderMarkdown('### Task\n\nSay "hi" -- now\nand then <br> done.\n\n```python\nx = 1\n```\n\n```\nplain\n```\n');
    expect(html).toContain("<h3>Task</h3>");
    expect(html).toContain('<p>Say "hi" -- now\nand then <br> done.</p>');
    expect(html).toContain('<pre><code class="language-python">x = 1\n</code></pre>');
    expect(html).toContain("<pre><code>plain\n</code></pre>");
  });

  test("e-mail and web addresses written as text stay text; written links stay links", () => {
    const html = renderMarkdown("Mail ana@work.org or see www.example.com, [the docs](https://example.com/a).\n");
    expect(html).toBe('<p>Mail ana@work.org or see www.example.com, <a href="https://example.com/a">the docs</a>.</p>\n');
    expect(rules(written.replace("A stall keeps prices.", "Mail ana@work.org."))).toBe("");
  });
});
