import { describe, expect, test } from "vitest";
import { checkExplanation, splitExplanation } from "./explanation.ts";
import { EXPLANATION_LANGUAGES } from "./languages.ts";

const group = (langs: readonly string[] = EXPLANATION_LANGUAGES) =>
  [":::code", ...langs.flatMap((l) => ["```" + l, `// ${l}`, "```", ""]), ":::"].join("\n");

const approach = (n: number, name: string, body = "### Intuition\n\nThink.\n\n### Algorithm\n\n1. Step.\n2. Step.\n") =>
  `## ${n}. ${name}\n\n${body}\n${group()}\n\n### Time & Space Complexity\n\n- Time complexity: $O(n)$\n- Space complexity: $O(1)$\n\n> Where $n$ is the length.\n\n---\n`;

const explanation = [
  "## Prerequisites\n\nBefore attempting this problem, you should be comfortable with:\n\n- **Arrays** - the input is one\n- **Greedy** - the idea\n\n---\n",
  approach(1, "Brute Force"),
  approach(2, "Two Passes", ""), // an approach may give its code and complexity alone
  "## Common Pitfalls\n\n### Forgetting the end\n\nText.\n\n```python\nx = 1\n```\n\n### Off by one\n\nText.\n",
].join("\n");

const rules = (source: string) => checkExplanation(source, "e.md").map((i) => `${i.line}: ${i.rule}`).join("\n");

describe("splitting", () => {
  test("prose and groups alternate, each group with its ten languages in order", () => {
    const { blocks, issues } = splitExplanation(explanation, "e.md");
    expect(issues).toEqual([]);
    expect(blocks.map((b) => b.kind)).toEqual(["prose", "code", "prose", "code", "prose"]);
    const first = blocks[1];
    expect(first.kind === "code" && first.codes.map((c) => c.lang)).toEqual([...EXPLANATION_LANGUAGES]);
    expect(first.kind === "code" && first.codes[0].code).toBe("// python");
  });

  test('a ":::code" line inside a fenced block of the prose is only text', () => {
    const { blocks } = splitExplanation("Before\n\n````md\n:::code\n````\n\nAfter\n", "e.md");
    expect(blocks.map((b) => b.kind)).toEqual(["prose"]);
  });

  test("a code text may hold a shorter fence", () => {
    const { blocks, issues } = splitExplanation(":::code\n````python\ns = '```'\n```\n````\n:::\n", "e.md");
    expect(blocks[1].kind === "code" && blocks[1].codes[0].code).toBe("s = '```'\n```");
    expect(issues.map((i) => i.rule).join()).toMatch(/ten languages/);
  });
});

describe("outline rules", () => {
  test("a sound explanation passes", () => {
    expect(rules(explanation)).toBe("");
  });

  test.each([
    ["a missing language", explanation.replace(group(), group(EXPLANATION_LANGUAGES.slice(0, 9))), /ten languages python, java/],
    ["languages out of order", explanation.replace(group(), group(["java", "python", ...EXPLANATION_LANGUAGES.slice(2)])), /in this order; found java, python/],
    ["an unclosed group", explanation.replace(/:::\n\n### Time[\s\S]*$/, ""), /never closed/],
    ["two groups in a row", explanation.replace(group(), `${group()}\n\n${group()}`), /two code groups never follow each other/],
    ["no prerequisites", explanation.replace("## Prerequisites", "## Background"), /begins with the level-2 heading "## Prerequisites"/],
    ["six prerequisites", explanation.replace("- **Greedy** - the idea", Array(5).fill("- **X** - y").join("\n")), /1 to 5 items/],
    ["a prerequisite without its bold concept", explanation.replace("- **Greedy** - the idea", "- Greedy, the idea"), /\*\*Concept\*\* - why/],
    ["approaches out of number", explanation.replace("## 2. Two Passes", "## 3. Two Passes"), /approach 2 has the heading "## 2. <name>"/],
    ["Algorithm without Intuition", explanation.replace("### Intuition\n\nThink.\n\n", ""), /"### Intuition" then "### Algorithm", or neither/],
    ["Algorithm without steps", explanation.replace("1. Step.\n2. Step.", "Step."), /numbered steps/],
    ["complexities missing", explanation.replace("### Time & Space Complexity", "### Cost"), /followed by "### Time & Space Complexity"/],
    ["one complexity", explanation.replace("- Space complexity: $O(1)$\n", ""), /"Time complexity:" and "Space complexity:"/],
    ["a note not beginning Where", explanation.replace("> Where $n$", "> Here $n$"), /begins "Where"/],
    ["one pitfall", explanation.replace(/### Off by one\n\nText.\n/, ""), /2 to 5 pitfalls, not 1/],
    ["a section after the pitfalls", `${explanation}\n## Summary\n\nDone.\n`, /closes the explanation/],
    ["raw HTML outside the allow-list", explanation.replace("Think.", '<img src="x">'), /<img> is not allowed/],
  ])("%s", (_name, source, rule) => {
    expect(rules(source)).toMatch(rule);
  });

  test("issues carry the file's own line numbers", () => {
    const broken = explanation.replace("> Where $n$ is the length.", "> Here.");
    const line = broken.split("\n").indexOf("> Here.") + 1;
    expect(checkExplanation(broken, "e.md").map((i) => i.line)).toEqual([line]);
  });

  test("Common Pitfalls may be left out", () => {
    expect(rules(explanation.slice(0, explanation.indexOf("## Common Pitfalls")))).toBe("");
  });
});
