// The content check of the test command: every written part of content/ keeps its rules. Parts not written
// yet only show in the coverage line.
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, expect, test } from "vitest";
import { PROBLEMS } from "./catalogue.ts";
import { formatCoverage, readSiteContent } from "./content-source.ts";
import { formatIssue } from "./issues.ts";

test("content/ keeps every content rule", () => {
  const { issues, coverage } = readSiteContent();
  console.log(`content coverage: ${formatCoverage(coverage)}`);
  expect(issues.map(formatIssue).join("\n")).toBe("");
});

test("the premium table is the eight locked problems", () => {
  const { contents } = readSiteContent();
  const premium = [...contents.values()].filter((c) => c.premium).map((c) => [c.summary.slug, c.lintcodeNumber]);
  expect(premium.sort()).toEqual([
    ["alien-dictionary", 892], ["encode-and-decode-strings", 659], ["graph-valid-tree", 178], ["meeting-rooms", 920],
    ["meeting-rooms-ii", 919], ["number-of-connected-components-in-an-undirected-graph", 3651], ["walls-and-gates", 663],
    ["wiggle-sort", 508],
  ]);
});

const root = mkdtempSync(path.join(tmpdir(), "quorpel-content-"));
afterAll(() => rmSync(root, { recursive: true, force: true }));

test("a fixture with written-but-wrong content reports file, line and rule; missing content is no issue", () => {
  writeFileSync(path.join(root, "premium.json"), '{"wiggle-sort": 508}');
  const write = (file: string, text: string) => {
    mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
    writeFileSync(path.join(root, file), text);
  };
  write("problems/top-k-frequent-elements/statement.md", "### Task\n\nFind two.\n\n### Constraints\n\n- `2 <= n`\n");
  write("problems/top-k-frequent-elements/runnable.json", JSON.stringify({
    fn: { name: "topKFrequent", params: [{ name: "nums", pythonType: "List[int]" }, { name: "k", pythonType: "int" }], returnType: "List[int]" },
    compare: "unordered",
    cases: [[[1, 1, 2], 1, [1]], [[3, 4, 4], 1, [4]], [[5, 6], 2, "oops"]].map(([nums, k, expected]) => ({ args: [nums, k], expected, why: "Most frequent." })),
  }, null, 2));
  write("problems/top-k-frequent-elements/solutions/python.py", "class Solution: ...\n");
  write("problems/top-k-frequent-elements/solutions/javascript.js", "function topKFrequent() {}\n");
  write("problems/not-a-problem/statement.md", "### Task\n");
  const { issues, coverage } = readSiteContent(root, PROBLEMS);
  expect(issues.map(formatIssue)).toEqual([
    `problems/top-k-frequent-elements/runnable.json:${lineOfThirdExpected(root)}: case 3, expected: the result \"oops\" is not a value of type List[int] (integers within JavaScript's safe range, ASCII strings, no null)`,
    "problems/not-a-problem: the folder's name is not the slug of a catalogue problem",
  ]);
  expect(coverage.statements).toEqual([0, 450]); // a statement counts once its record is sound too
  expect(coverage.runnable).toEqual([0, 354]);
});

function lineOfThirdExpected(dir: string): number {
  const lines = readFileSync(path.join(dir, "problems/top-k-frequent-elements/runnable.json"), "utf8").split("\n");
  return lines.flatMap((l, i) => (l.includes('"expected"') ? [i + 1] : []))[2];
}
