import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, expect, test } from "vitest";
import { checkProblem, PROBLEMS_DIR } from "./reference.ts";

// Copies of real problems, so a changed value shows what CI would report.
const dir = mkdtempSync(path.join(tmpdir(), "quorpel-reference-"));
for (const slug of ["reverse-linked-list", "min-stack", "binary-search-tree-iterator"]) {
  cpSync(path.join(PROBLEMS_DIR, slug), path.join(dir, slug), { recursive: true });
}
afterAll(() => rmSync(dir, { recursive: true, force: true }));

test("both reference solutions pass the stored cases, and one changed expected value fails both", async () => {
  expect(await checkProblem("reverse-linked-list", dir)).toEqual([]);

  const file = path.join(dir, "reverse-linked-list", "runnable.json");
  const runnable = JSON.parse(readFileSync(file, "utf8"));
  runnable.cases[1].expected = [-5, 12];
  writeFileSync(file, JSON.stringify(runnable));

  expect(await checkProblem("reverse-linked-list", dir)).toEqual([
    "reverse-linked-list (python): case 2: got [12,-5], expected [-5,12]",
    "reverse-linked-list (javascript): case 2: got [12,-5], expected [-5,12]",
  ]);
});

test("a design problem's examples run call by call in both languages, and one changed value fails both", async () => {
  // binary-search-tree-iterator builds its instance from a tree argument.
  expect(await checkProblem("binary-search-tree-iterator", dir)).toEqual([]);
  expect(await checkProblem("min-stack", dir)).toEqual([]);

  const file = path.join(dir, "min-stack", "examples.json");
  const examples = JSON.parse(readFileSync(file, "utf8"));
  const at = examples.examples[0].calls.findIndex((c: unknown[]) => c[0] === "getMin");
  const right = examples.examples[0].expected[at];
  examples.examples[0].expected[at] = right + 1;
  writeFileSync(file, JSON.stringify(examples));

  const call = `example 1, call ${at + 1} getMin(): got ${right}, expected ${right + 1}`;
  expect(await checkProblem("min-stack", dir)).toEqual([`min-stack (python): ${call}`, `min-stack (javascript): ${call}`]);
});

test("a design solution that throws is reported at the call that failed, after the calls that matched", async () => {
  const solutions = path.join(dir, "min-stack", "solutions");
  writeFileSync(path.join(solutions, "python.py"), "class MinStack:\n    def __init__(self):\n        pass\n");
  writeFileSync(path.join(solutions, "javascript.js"), "class Other {}\n");
  const found = await checkProblem("min-stack", dir);
  expect(found[0]).toMatch(/^min-stack \(python\): example 1, call 2 push\(-?\d+\): AttributeError: .*push/);
  expect(found).toContain("min-stack (javascript): example 1, call 1 MinStack(): the solution has no class MinStack");
});
