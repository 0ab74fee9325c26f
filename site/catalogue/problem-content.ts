// One problem's page content, built from the files of its folder and checked against every content rule.
// A part that is not written yet is simply absent; a part that is written but breaks a rule is an issue.
import type { Problem } from "./catalogue.ts";
import { checkDesignExamples, type DesignExamplesSource } from "./design-examples.ts";
import { checkExplanation, splitExplanation, type ExplanationBlock } from "./explanation.ts";
import type { Issue } from "./issues.ts";
import { SOLUTION_LANGUAGES, solutionFileName, type LanguageId } from "./languages.ts";
import { htmlProblems } from "./markdown.ts";
import type { Neighbours } from "./neighbours.ts";
import { toRunnable, type RunnableProblem, type RunnableSource } from "./runnable.ts";
import { checkRunnableSource } from "./runnable-check.ts";
import { DESIGN, EXTRA_TOPIC, isRunnable, SINGLE_CASE } from "./runnable-sets.ts";
import { checkStatement, composeStatement, type StatementShape } from "./statement.ts";

export interface HintSet {
  complexity: string;
  items: string[];
}

export interface Solution {
  lang: LanguageId;
  code: string;
}

export interface ProblemContent {
  summary: Problem;
  premium: boolean;
  lintcodeNumber: number | null;
  /** The whole statement as Markdown, Function and Examples filled in; null while not written. */
  statement: string | null;
  extendedReason: string | null;
  hints: HintSet | null;
  explanation: ExplanationBlock[] | null;
  /** In the solution languages' tab order; empty when there are none. */
  solutions: Solution[];
  runnable: RunnableProblem | null;
  neighbours: Neighbours;
}

/** The texts of one problem folder, as read from disk; absent files are undefined. */
export interface ProblemFiles {
  statement?: string;
  runnable?: string;
  /** examples.json of a design problem. */
  examples?: string;
  hints?: string;
  reason?: string;
  explanation?: string;
  /** File name under solutions/ to its text. */
  solutions: ReadonlyMap<string, string>;
  /** Names in the folder that the format does not know. */
  unknown: readonly string[];
}

/**
 * Solutions in these languages are the explanation's last approach (its best) unless solutions/ has a file for
 * the language, so a problem with an explanation keeps one copy of that code; solutions/ then holds python.py
 * and javascript.js (the independent reference solutions) and the languages that explanations lack.
 */
export const FROM_EXPLANATION: readonly LanguageId[] = ["java", "cpp", "typescript", "csharp", "go", "kotlin", "swift", "rust"];

export const FOLDER_FILES = ["statement.md", "runnable.json", "examples.json", "hints.json", "reason.txt", "explanation.md", "solutions"] as const;

const onList = (p: Problem, list: string) => (p.lists as readonly string[]).includes(list);
export const wantsHints = (p: Problem) => onList(p, "core150");
export const wantsReason = (p: Problem) => onList(p, "extended250") && !onList(p, "core150");
export const wantsExplanation = (p: Problem) => p.topic !== EXTRA_TOPIC;

function parseJson(text: string, file: string, issues: Issue[]): unknown {
  try {
    return JSON.parse(text);
  } catch (e) {
    const at = /position (\d+)/.exec(String(e));
    const line = at ? text.slice(0, Number(at[1])).split("\n").length : undefined;
    issues.push({ file, line, rule: `not valid JSON (${e instanceof Error ? e.message : String(e)})` });
    return undefined;
  }
}

/**
 * A record whose cases have no expected values yet is still being written: content:expected fills them in from
 * the Python reference solution. Until then the problem counts as not written rather than wrong.
 */
function expectedPending(data: unknown): boolean {
  const cases = (data as { cases?: unknown } | null)?.cases;
  return Array.isArray(cases) && cases.length > 0 && cases.every((c) => typeof c === "object" && c !== null && !("expected" in c));
}

function lineOfText(text: string, needle: string, nth = 0): number | undefined {
  let from = -1;
  for (let k = 0; k <= nth; k++) {
    from = text.indexOf(needle, from + 1);
    if (from < 0) return undefined;
  }
  return text.slice(0, from).split("\n").length;
}

function readHints(text: string, file: string, issues: Issue[]): HintSet | null {
  const data = parseJson(text, file, issues);
  if (data === undefined) return null;
  const o = data as Record<string, unknown>;
  if (typeof o !== "object" || o === null || Array.isArray(o) || Object.keys(o).sort().join() !== "complexity,items"
    || typeof o.complexity !== "string" || !Array.isArray(o.items) || !o.items.every((h) => typeof h === "string")) {
    issues.push({ file, line: 1, rule: 'hints.json is {"complexity": html, "items": [html, ...]}' });
    return null;
  }
  const items = o.items as string[];
  const plain = (html: string) => html.replace(/<[^>]*>/g, "").trim();
  if (!plain(o.complexity).startsWith("You should aim for a solution")) {
    issues.push({ file, line: lineOfText(text, '"complexity"'), rule: 'the complexity entry begins "You should aim for a solution"' });
  }
  if (items.length < 2 || items.length > 5) issues.push({ file, line: lineOfText(text, '"items"'), rule: `a hint set has 2 to 5 hints, not ${items.length}` });
  const fragments: [string, number | undefined][] = [[o.complexity, lineOfText(text, '"complexity"')], ...items.map((h, i): [string, number | undefined] => [h, lineOfText(text, '"items"') !== undefined ? lineOfText(text, '"items"')! + 1 + i : undefined])];
  for (const [html, line] of fragments) {
    if (plain(html) === "") issues.push({ file, line, rule: "a hint is never empty" });
    for (const rule of htmlProblems(html)) issues.push({ file, line, rule });
  }
  return { complexity: o.complexity, items };
}

function readReason(text: string, file: string, issues: Issue[]): string | null {
  const reason = text.replace(/\n$/, "");
  if (reason.trim() === "" || reason.includes("\n") || reason !== reason.trim()) issues.push({ file, line: 1, rule: "reason.txt is one sentence on one line" });
  else if (/[<>`*_[\]#]/.test(reason)) issues.push({ file, line: 1, rule: "reason.txt is plain text, without markup" });
  else if (!/[.!?]$/.test(reason)) issues.push({ file, line: 1, rule: "reason.txt is a sentence ending in a full stop" });
  return reason;
}

/**
 * Builds the content of one problem from its folder's files. `premium` is the LintCode number of a premium
 * problem. The issues name files relative to content/.
 */
export function buildProblemContent(
  problem: Problem,
  files: ProblemFiles | null,
  neighbours: Neighbours,
  lintcodeNumber: number | null,
): { content: ProblemContent; issues: Issue[] } {
  const dir = `problems/${problem.slug}`;
  const issues: Issue[] = [];
  const content: ProblemContent = {
    summary: problem,
    premium: lintcodeNumber !== null,
    lintcodeNumber,
    statement: null,
    extendedReason: null,
    hints: null,
    explanation: null,
    solutions: [],
    runnable: null,
    neighbours,
  };
  if (!files) return { content, issues };
  for (const name of files.unknown) issues.push({ file: `${dir}/${name}`, rule: `not part of a problem folder (${FOLDER_FILES.join(", ")})` });

  const runnableWanted = isRunnable(problem.slug, problem.topic);
  let source: RunnableSource | null = null;
  let pending = false;
  if (files.runnable !== undefined) {
    const file = `${dir}/runnable.json`;
    if (!runnableWanted) {
      issues.push({ file, rule: problem.topic === EXTRA_TOPIC ? "the javascript exercises have no runnable record" : "this problem has no runnable record (its answer cannot be checked as a value)" });
    } else {
      const data = parseJson(files.runnable, file, issues);
      if (data !== undefined && expectedPending(data)) {
        pending = true;
      } else if (data !== undefined) {
        const found = checkRunnableSource(problem.slug, data, files.runnable, file);
        issues.push(...found);
        if (found.length === 0) source = data as RunnableSource;
      }
    }
  }
  if (source) content.runnable = toRunnable(source);

  const designWanted = DESIGN.has(problem.slug);
  let design: DesignExamplesSource | null = null;
  if (files.examples !== undefined) {
    const file = `${dir}/examples.json`;
    if (!designWanted) issues.push({ file, rule: "only the design problems have examples.json" });
    else {
      const data = parseJson(files.examples, file, issues);
      if (data !== undefined) {
        const found = checkDesignExamples(data, files.examples, file);
        issues.push(...found);
        if (found.length === 0) design = data as DesignExamplesSource;
      }
    }
  }

  if (files.statement !== undefined) {
    const file = `${dir}/statement.md`;
    const shape: StatementShape = designWanted ? "design" : !runnableWanted ? "written" : SINGLE_CASE.has(problem.slug) ? "own-examples" : "generated";
    if (runnableWanted && files.runnable === undefined) {
      issues.push({ file: `${dir}/runnable.json`, rule: "a runnable problem's statement needs runnable.json, which gives its Function and Examples" });
    }
    if (designWanted && files.examples === undefined) {
      issues.push({ file: `${dir}/examples.json`, rule: "a design problem's statement needs examples.json, which gives its Examples" });
    }
    const found = checkStatement(files.statement, file, { shape, javascriptOnly: problem.topic === EXTRA_TOPIC, runnable: source });
    issues.push(...found);
    if (found.length === 0 && (shape === "written" || source || design)) content.statement = composeStatement(files.statement, shape, source, design);
  }

  if (files.hints !== undefined) {
    const file = `${dir}/hints.json`;
    if (!wantsHints(problem)) issues.push({ file, rule: "only the problems on Core 150 have hints" });
    else content.hints = readHints(files.hints, file, issues);
  }
  if (files.reason !== undefined) {
    const file = `${dir}/reason.txt`;
    if (!wantsReason(problem)) issues.push({ file, rule: "only the problems that Extended 250 adds (on extended250, not on core150) have a reason" });
    else content.extendedReason = readReason(files.reason, file, issues);
  }
  if (files.explanation !== undefined) {
    const file = `${dir}/explanation.md`;
    if (!wantsExplanation(problem)) issues.push({ file, rule: "the javascript exercises have no explanation" });
    else {
      const found = checkExplanation(files.explanation, file);
      issues.push(...found);
      if (found.length === 0) content.explanation = splitExplanation(files.explanation, file).blocks;
    }
  }

  const known = new Map(SOLUTION_LANGUAGES.map((l) => [solutionFileName(l.id), l.id]));
  for (const [name, code] of files.solutions) {
    const file = `${dir}/solutions/${name}`;
    if (!known.has(name)) issues.push({ file, rule: `a solution file is one of ${[...known.keys()].join(", ")}` });
    else if (code.trim() === "") issues.push({ file, rule: "a solution file is never empty" });
  }
  const best = content.explanation?.filter((b) => b.kind === "code").at(-1);
  content.solutions = SOLUTION_LANGUAGES.flatMap((l) => {
    const file = files.solutions.get(solutionFileName(l.id));
    const code = file !== undefined && file.trim() !== "" ? file
      : best?.kind === "code" && FROM_EXPLANATION.includes(l.id) ? best.codes.find((c) => c.lang === l.id)?.code : undefined;
    return code !== undefined && code.trim() !== "" ? [{ lang: l.id, code: code.replace(/\s+$/, "") }] : [];
  });
  const kind = files.runnable !== undefined && runnableWanted && !pending ? "runnable" : files.examples !== undefined && designWanted ? "design" : null;
  if (kind) {
    for (const lang of ["python", "javascript"] as const) {
      if (!files.solutions.has(solutionFileName(lang))) issues.push({ file: `${dir}/solutions/${solutionFileName(lang)}`, rule: `a ${kind} problem has Python and JavaScript reference solutions` });
    }
  }
  return { content, issues };
}
