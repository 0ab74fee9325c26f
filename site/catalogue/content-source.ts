// Reads content/ from disk when the site is built (and in the content check): every problem folder, the
// premium table, and the whole set of page contents with the rules each one breaks.
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { PROBLEMS, PROBLEMS_BY_SLUG, type Problem } from "./catalogue.ts";
import { ContentError, type Issue } from "./issues.ts";
import { topicNeighbours } from "./neighbours.ts";
import { buildProblemContent, FOLDER_FILES, wantsExplanation, wantsHints, wantsReason, type ProblemContent, type ProblemFiles } from "./problem-content.ts";
import { isRunnable } from "./runnable-sets.ts";

/** content/ of the repository; every build and test runs from the repository's root. */
export const CONTENT_DIR = path.resolve("content");

export function readProblemFiles(dir: string): ProblemFiles | null {
  if (!existsSync(dir)) return null;
  const read = (name: string) => (existsSync(path.join(dir, name)) ? readFileSync(path.join(dir, name), "utf8") : undefined);
  const solutions = new Map<string, string>();
  const solutionDir = path.join(dir, "solutions");
  if (existsSync(solutionDir) && statSync(solutionDir).isDirectory()) {
    for (const name of readdirSync(solutionDir).sort()) solutions.set(name, readFileSync(path.join(solutionDir, name), "utf8"));
  }
  return {
    statement: read("statement.md"),
    runnable: read("runnable.json"),
    examples: read("examples.json"),
    hints: read("hints.json"),
    reason: read("reason.txt"),
    explanation: read("explanation.md"),
    solutions,
    unknown: readdirSync(dir).filter((name) => !(FOLDER_FILES as readonly string[]).includes(name)).sort(),
  };
}

/** content/premium.json: the problems locked on LeetCode, with the number of the same task on LintCode. */
export function readPremium(root: string, issues: Issue[]): Map<string, number> {
  const file = "premium.json";
  const out = new Map<string, number>();
  let data: unknown;
  try {
    data = JSON.parse(readFileSync(path.join(root, file), "utf8"));
  } catch (e) {
    issues.push({ file, rule: `premium.json is a JSON object from slug to LintCode number (${e instanceof Error ? e.message : String(e)})` });
    return out;
  }
  for (const [slug, number] of Object.entries(data as Record<string, unknown>)) {
    if (!PROBLEMS_BY_SLUG.has(slug)) issues.push({ file, rule: `"${slug}" is not a problem of the catalogue` });
    else if (typeof number !== "number" || !Number.isInteger(number) || number < 1) issues.push({ file, rule: `the LintCode number of "${slug}" is a positive integer` });
    else out.set(slug, number);
  }
  return out;
}

export interface Coverage {
  statements: [number, number];
  runnable: [number, number];
  cases: number;
  reasons: [number, number];
  hints: [number, number];
  explanations: [number, number];
  solutions: [number, number];
  /** Solution texts of the problems that have an explanation, out of 14 languages each. */
  solutionTexts: [number, number];
  referenceSolutions: [number, number];
}

export interface SiteContent {
  contents: ReadonlyMap<string, ProblemContent>;
  issues: Issue[];
  coverage: Coverage;
}

export function coverageOf(problems: readonly Problem[], contents: ReadonlyMap<string, ProblemContent>): Coverage {
  const all = problems.map((p) => contents.get(p.slug)!);
  const count = (pred: (c: ProblemContent) => boolean) => all.filter(pred).length;
  const total = (pred: (p: Problem) => boolean) => problems.filter(pred).length;
  const runnable = total((p) => isRunnable(p.slug, p.topic));
  return {
    statements: [count((c) => c.statement !== null), problems.length],
    runnable: [count((c) => c.runnable !== null), runnable],
    cases: all.reduce((n, c) => n + (c.runnable?.cases.length ?? 0), 0),
    reasons: [count((c) => c.extendedReason !== null), total(wantsReason)],
    hints: [count((c) => c.hints !== null), total(wantsHints)],
    explanations: [count((c) => c.explanation !== null), total(wantsExplanation)],
    // Every roadmap problem (candy, maximum-alternating-subsequence-sum and text-justification included), and the
    // four exercises that carry solutions.
    solutions: [count((c) => c.solutions.length > 0), total(wantsExplanation) + 4],
    solutionTexts: [all.filter((c) => wantsExplanation(c.summary)).reduce((n, c) => n + c.solutions.length, 0), 14 * total(wantsExplanation)],
    referenceSolutions: [
      count((c) => c.runnable !== null && c.solutions.some((s) => s.lang === "python")) + count((c) => c.runnable !== null && c.solutions.some((s) => s.lang === "javascript")),
      2 * runnable,
    ],
  };
}

export function formatCoverage(c: Coverage): string {
  const pair = ([n, of]: [number, number]) => `${n} of ${of}`;
  return [
    `statements ${pair(c.statements)}`,
    `runnable records ${pair(c.runnable)} (${c.cases} cases)`,
    `reasons ${pair(c.reasons)}`,
    `hint sets ${pair(c.hints)}`,
    `explanations ${pair(c.explanations)}`,
    `problems with solutions ${pair(c.solutions)}`,
    `solution texts ${pair(c.solutionTexts)}`,
    `reference solutions ${pair(c.referenceSolutions)}`,
  ].join(", ");
}

/** Every problem's content with every issue found, for the given content root. */
export function readSiteContent(root: string = CONTENT_DIR, problems: readonly Problem[] = PROBLEMS): SiteContent {
  const issues: Issue[] = [];
  const premium = readPremium(root, issues);
  const neighbours = topicNeighbours(problems);
  const contents = new Map<string, ProblemContent>();
  for (const problem of problems) {
    const files = readProblemFiles(path.join(root, "problems", problem.slug));
    const built = buildProblemContent(problem, files, neighbours.get(problem.slug)!, premium.get(problem.slug) ?? null);
    contents.set(problem.slug, built.content);
    issues.push(...built.issues);
  }
  const problemsDir = path.join(root, "problems");
  if (existsSync(problemsDir)) {
    const slugs = new Set(problems.map((p) => p.slug));
    for (const name of readdirSync(problemsDir).sort()) {
      if (!slugs.has(name)) issues.push({ file: `problems/${name}`, rule: "the folder's name is not the slug of a catalogue problem" });
    }
  }
  return { contents, issues, coverage: coverageOf(problems, contents) };
}

let cached: ReadonlyMap<string, ProblemContent> | null = null;

/** The page contents for the build; content that breaks a rule stops it with every issue listed. */
export function siteContent(): ReadonlyMap<string, ProblemContent> {
  if (cached) return cached;
  const { contents, issues } = readSiteContent();
  if (issues.length > 0) throw new ContentError(issues.map((i) => ({ ...i, file: `content/${i.file}` })));
  cached = contents;
  return contents;
}
