import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, expect, test } from "vitest";
import { checkProblem, PROBLEMS_DIR } from "./reference.ts";

// A copy of one real problem, so a changed value shows what CI would report.
const dir = mkdtempSync(path.join(tmpdir(), "quorpel-reference-"));
cpSync(path.join(PROBLEMS_DIR, "reverse-linked-list"), path.join(dir, "reverse-linked-list"), { recursive: true });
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
