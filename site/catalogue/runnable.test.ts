import { describe, expect, test } from "vitest";
import { PROBLEMS } from "./catalogue.ts";
import { examplesSection, formatValue, inlineCode, javascriptSignature, kindOf, pythonSignature, toRunnable, type RunnableSource } from "./runnable.ts";
import { checkRunnableSource, treeEntriesAllTaken } from "./runnable-check.ts";
import { isRunnable, NOT_RUNNABLE, UNORDERED, UNORDERED_DEEP } from "./runnable-sets.ts";

const twoSum: RunnableSource = {
  fn: { name: "twoSum", params: [{ name: "nums", pythonType: "List[int]" }, { name: "target", pythonType: "int" }], returnType: "List[int]" },
  compare: "unordered",
  cases: [
    { args: [[14, 29, 8, 36, 19], 43], expected: [0, 1], why: "14 + 29 = 43." },
    { args: [[-6, 12, 4, 21], 15], expected: [0, 3], why: "-6 + 21 = 15." },
    { args: [[25, 25], 50], expected: [0, 1], why: "Both 25s." },
  ],
};

const invertTree: RunnableSource = {
  fn: { name: "invertTree", params: [{ name: "root", pythonType: "Optional[TreeNode]" }], returnType: "Optional[TreeNode]" },
  compare: "exact",
  cases: [
    { args: [[10, 5, 18, 2, 7, 14, 21]], expected: [10, 18, 5, 21, 14, 7, 2], why: "a" },
    { args: [[8, 3, 12, null, 6]], expected: [8, 12, 3, null, null, 6], why: "b" },
    { args: [[]], expected: [], why: "c" },
  ],
};

describe("record", () => {
  test("members, kinds and order as the code pane receives them", () => {
    const r = toRunnable(twoSum);
    expect(JSON.stringify(r.fn)).toBe(
      '{"name":"twoSum","params":[{"name":"nums","pythonType":"List[int]","kind":"plain"},{"name":"target","pythonType":"int","kind":"plain"}],"returnType":"List[int]","returnKind":"plain"}',
    );
    expect(Object.keys(r)).toEqual(["fn", "cases", "compare"]);
    expect(r.cases[0]).toEqual({ args: [[14, 29, 8, 36, 19], 43], expected: [0, 1] });
    expect(toRunnable(invertTree).fn.returnKind).toBe("tree");
  });

  test.each([
    ["int", "plain"], ["List[List[str]]", "plain"], ["Optional[TreeNode]", "tree"], ["TreeNode", "tree"],
    ["Optional[ListNode]", "list"], ["ListNode", "list"],
  ])("kind of %s is %s", (annotation, kind) => expect(kindOf(annotation)).toBe(kind));
});

describe("statement lines", () => {
  test("signatures", () => {
    const fn = toRunnable(twoSum).fn;
    expect(pythonSignature(fn)).toBe("def twoSum(nums: List[int], target: int) -> List[int]");
    expect(javascriptSignature(fn)).toBe("/** @param {number[]} nums @param {number} target @return {number[]} */ function twoSum(nums, target)");
    expect(javascriptSignature(toRunnable(invertTree).fn)).toBe("/** @param {TreeNode|null} root @return {TreeNode|null} */ function invertTree(root)");
  });

  test("examples come from the cases, in order", () => {
    const text = examplesSection(invertTree);
    expect(text).toContain("### Example 2\n\nInput: `root = [8, 3, 12, null, 6]`\nOutput: `[8, 12, 3, null, null, 6]`\nWhy: b\n");
    expect(text.match(/### Example \d/g)).toEqual(["### Example 1", "### Example 2", "### Example 3"]);
  });

  test("values and inline code", () => {
    expect(formatValue([["a", "b"], [true, 1.5]])).toBe('[["a", "b"], [true, 1.5]]');
    expect(inlineCode('s = "a`b"')).toBe('``s = "a`b"``');
    expect(inlineCode("`")).toBe("`` ` ``");
  });
});

describe("tree encoding", () => {
  test.each([
    [[10, 5, 15, null, 8, 12, null], true],
    [[5, 4, 10, 3, null, null, null], true],
    [[4, null, 9, 6, 11], true],
    [[], true],
    [[null], true],
    [[1, null, null, 5], false],
    [[null, 1], false],
  ] as [(number | null)[], boolean][])("%j: every entry taken = %s", (values, taken) => expect(treeEntriesAllTaken(values)).toBe(taken));
});

describe("runnable.json rules", () => {
  const check = (slug: string, data: unknown) => checkRunnableSource(slug, data, JSON.stringify(data, null, 2), "f").map((i) => i.rule);
  const edit = (base: RunnableSource, change: (r: RunnableSource) => void) => {
    const copy = structuredClone(base);
    change(copy);
    return copy;
  };

  test("the seed records pass", () => {
    expect(check("two-sum", twoSum)).toEqual([]);
    expect(check("invert-binary-tree", invertTree)).toEqual([]);
  });

  test.each([
    ["unknown annotation", edit(twoSum, (r) => { r.fn.params[1].pythonType = "Integer"; }), /not an allowed annotation/],
    ["mixed generic forms", edit(twoSum, (r) => { r.fn.returnType = "list[int]"; }), /never mixes/],
    ["bad function name", edit(twoSum, (r) => { r.fn.name = "TwoSum"; }), /camel case/],
    ["duplicate parameter", edit(twoSum, (r) => { r.fn.params[1].name = "nums"; }), /used twice/],
    ["compare mode not its list's", edit(twoSum, (r) => { r.compare = "exact"; }), /compared "unordered", not "exact"/],
    ["two cases", edit(twoSum, (r) => { r.cases.pop(); }), /three cases/],
    ["arity", edit(twoSum, (r) => { r.cases[1].args.push(1); }), /3 argument\(s\) for 2 parameter\(s\)/],
    ["missing expected", edit(twoSum, (r) => { delete (r.cases[0] as { expected?: unknown }).expected; }), /content:expected -- two-sum/],
    ["value of the wrong type", edit(twoSum, (r) => { r.cases[0].args[1] = "43"; }), /not a value of type int/],
    ["unsafe integer", edit(twoSum, (r) => { r.cases[0].args[1] = 2 ** 60; }), /not a value of type int/],
    ["null among plain values", edit(twoSum, (r) => { r.cases[0].expected = null; }), /not a value of type List\[int\]/],
    ["an answer too long to judge", edit(twoSum, (r) => { r.cases[0].expected = Array(2_000).fill(10); }), /case 1, expected: longer than 4000 characters/],
    ["multi-line why", edit(twoSum, (r) => { r.cases[2].why = "a\nb"; }), /one-line "why"/],
    ["raw HTML in a why", edit(twoSum, (r) => { r.cases[2].why = "see <img src=x>"; }), /case 3, why: raw HTML tag <img> is not allowed/],
  ])("%s", (_name, data, rule) => {
    expect(check("two-sum", data).join("\n")).toMatch(rule);
  });

  test.each([
    ["an entry no node takes", edit(invertTree, (r) => { r.cases[0].args[0] = [1, null, null, 5]; }), /no node takes/],
    ["a tree result with trailing nulls", edit(invertTree, (r) => { r.cases[1].expected = [8, 12, 3, null, null, 6, null]; }), /without trailing nulls/],
    ["a tree of strings", edit(invertTree, (r) => { r.cases[0].args[0] = ["a"]; }), /level-order array/],
  ])("trees: %s", (_name, data, rule) => {
    expect(check("invert-binary-tree", data).join("\n")).toMatch(rule);
  });

  test("a trailing null in a tree argument is allowed", () => {
    expect(check("maximum-depth-of-binary-tree", edit(invertTree, (r) => { r.cases[0].args[0] = [10, 5, 15, null, 8, 12, null]; }))).toEqual([]);
  });

  test("issues carry the line of the case", () => {
    const text = JSON.stringify(edit(twoSum, (r) => { r.cases[2].args[1] = "x"; }), null, 2);
    const issue = checkRunnableSource("two-sum", JSON.parse(text), text, "f")[0];
    const argsLines = text.split("\n").flatMap((l, i) => (l.includes('"args"') ? [i + 1] : []));
    expect(issue.line).toBe(argsLines[2]);
  });
});

describe("which problems run", () => {
  test("the sets name catalogue problems and leave 354 runnable", () => {
    const slugs = new Set(PROBLEMS.map((p) => p.slug));
    for (const set of [NOT_RUNNABLE, UNORDERED, UNORDERED_DEEP]) for (const slug of set) expect(slugs.has(slug), slug).toBe(true);
    expect([NOT_RUNNABLE.size, UNORDERED.size, UNORDERED_DEEP.size]).toEqual([66, 20, 8]);
    expect(PROBLEMS.filter((p) => isRunnable(p.slug, p.topic)).length).toBe(354);
    for (const slug of [...UNORDERED, ...UNORDERED_DEEP]) expect(NOT_RUNNABLE.has(slug)).toBe(false);
  });
});

describe("fixed cases", () => {
  const check = (slug: string, data: unknown) => checkRunnableSource(slug, data, JSON.stringify(data, null, 2), "f").map((i) => i.rule).join("\n");
  test("two-sum and invert-binary-tree keep the cases everyone knows them by", () => {
    expect(check("two-sum", twoSum)).toBe("");
    const changed = structuredClone(twoSum);
    changed.cases[1].args[1] = 16;
    expect(check("two-sum", changed)).toMatch(/case 2 of this problem is fixed: args \[\[-6,12,4,21\],15\], expected \[0,3\]/);
    const swapped = structuredClone(invertTree);
    swapped.cases.reverse();
    expect(check("invert-binary-tree", swapped)).toMatch(/case 1 of this problem is fixed/);
  });
});
