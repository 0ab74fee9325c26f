import { fileURLToPath } from "node:url";
import { beforeAll, describe, expect, test } from "vitest";
import { SOLUTION_LANGUAGES, type LanguageId } from "../../../site/catalogue/languages.ts";
import { checkCode, formatTable } from "./check.ts";
import type { TextResult } from "./results.ts";

// Fixture problems with a text in every language: correct texts for a tree problem, a linked-list problem, a
// char grid with booleans giving a 2-D result, words with decimals giving a decimal, a total that needs 64 bits
// (C's `long long`), and arrays taken by reference as the judge sites do (Rust's `&mut Vec<i32>`, `&[i32]`,
// `&str`; C++'s `vector<int>&`, `const string&`); a plain problem whose every text skips the first element
// (wrong in case 1 only); texts with a syntax error on their second line.
const FIXTURES = fileURLToPath(new URL("./fixtures/", import.meta.url));
const RUN: LanguageId[] = ["python", "java", "cpp", "javascript", "typescript", "csharp", "go", "kotlin", "rust", "c", "ruby", "scala"];
const PARSED: LanguageId[] = ["swift", "dart"];
const CORRECT = ["invert-tree", "reverse-list", "grid-stats", "weighted-length", "big-total", "sort-in-place"];

let results: TextResult[] = [];
beforeAll(async () => {
  results = (await checkCode({ problemsDir: FIXTURES, slugs: [] })).results;
}, 900_000);

const of = (slug: string, lang: LanguageId) => {
  const found = results.filter((r) => r.text.slug === slug && r.text.lang === lang);
  expect(found).toHaveLength(1);
  return found[0];
};

describe("every language's toolchain and driver", () => {
  test.each(SOLUTION_LANGUAGES.map((l) => l.id))("%s: a syntax error fails at its line in the content file", (lang) => {
    const r = of("syntax-errors", lang);
    expect(r.compiled).toBe(false);
    expect(r.ran).toBe(false);
    // The error is on the text's second line; some parsers notice it only on the third.
    const lines = r.failures.map((f) => Number(/:(\d+)(?: \(|:)/.exec(f)?.[1]));
    expect(lines.some((l) => l === r.text.line + 1 || l === r.text.line + 2)).toBe(true);
  });

  test.each(RUN)("%s: trees, lists, grids, decimals, 64-bit totals, reference parameters pass; a wrong answer fails its one case", (lang) => {
    for (const slug of CORRECT) {
      expect(of(slug, lang)).toMatchObject({ compiled: true, ran: true, passed: true, failures: [] });
    }
    const wrong = of("wrong-answers", lang);
    expect(wrong).toMatchObject({ compiled: true, ran: true, passed: false });
    expect(wrong.failures).toEqual([expect.stringMatching(/: case 1: got 1, expected 2$/)]);
  });

  test.each(PARSED)("%s: parsed only, never run", (lang) => {
    for (const slug of [...CORRECT, "wrong-answers"]) expect(of(slug, lang)).toMatchObject({ compiled: true, ran: false });
  });

  test("the table counts texts, compiled, run and passed per language", () => {
    const table = formatTable(results).split("\n");
    expect(table[0]).toMatch(/^language\s+texts\s+compiled\s+run\s+passed$/);
    expect(table).toContainEqual(expect.stringMatching(/^Java\s+8\s+7\s+7\s+6$/));
    expect(table).toContainEqual(expect.stringMatching(/^Swift\s+8\s+7\s+0\s+0$/));
    expect(table.at(-1)).toMatch(/^all\s+112\s+98\s+84\s+72$/);
  });
});
