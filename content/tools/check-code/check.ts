// The whole check over a problems folder: every language side by side, then one table and every failure.
import { mkdtempSync, rmSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { SOLUTION_LANGUAGES, languageLabel, type LanguageId } from "../../../site/catalogue/languages.ts";
import type { LanguageCheck } from "./lang.ts";
import { LANGUAGE_CHECKS } from "./langs/index.ts";
import { Results, type TextResult } from "./results.ts";
import { collectTexts, type ProblemTexts } from "./texts.ts";
import { toolchains } from "./toolchains.ts";

export interface CheckOptions {
  problemsDir: string;
  slugs: readonly string[];
  /** Compile only, run nothing. */
  compileOnly?: boolean;
  /** Only these languages. */
  languages?: readonly LanguageId[];
  keepWork?: boolean;
}

export interface CheckReport {
  results: TextResult[];
  /** Seconds each language's check took, from its start to its end (the languages overlap). */
  seconds: Map<LanguageId, number>;
  unknownSlugs: string[];
  workDir: string;
}

export async function checkCode(options: CheckOptions): Promise<CheckReport> {
  const collected = collectTexts(options.problemsDir, options.slugs);
  const unknown = collected.unknown;
  const wanted = (t: { lang: LanguageId }) => !options.languages || options.languages.includes(t.lang);
  const problems = collected.problems.map((p) => ({ ...p, texts: p.texts.filter(wanted) }));
  const all = problems.flatMap((p) => p.texts);
  const results = new Results(all);
  const tools = toolchains();
  const work = mkdtempSync(path.join(tmpdir(), "quorpel-check-code-"));
  const seconds = new Map<LanguageId, number>();
  try {
    const checks = LANGUAGE_CHECKS.filter((c) => !options.languages || options.languages.includes(c.lang));
    await Promise.all(checks.map(async (check) => {
      const start = performance.now();
      await checkLanguage(check, problems, results, work, tools, !options.compileOnly);
      seconds.set(check.lang, (performance.now() - start) / 1000);
    }));
  } finally {
    if (!options.keepWork) rmSync(work, { recursive: true, force: true });
  }
  return { results: results.all(), seconds, unknownSlugs: unknown, workDir: work };
}

async function checkLanguage(check: LanguageCheck, problems: readonly ProblemTexts[], results: Results, work: string, tools: ReturnType<typeof toolchains>, run: boolean): Promise<void> {
  const own = problems.map((p) => ({ ...p, texts: p.texts.filter((t) => t.lang === check.lang) })).filter((p) => p.texts.length > 0);
  if (own.length === 0) return;
  const missing = check.missing(tools);
  if (missing) {
    for (const t of own.flatMap((p) => p.texts)) results.compileError(t, undefined, `no ${languageLabel(check.lang)} toolchain here: ${missing} is missing (scripts/setup.sh installs it)`);
    return;
  }
  const dir = path.join(work, check.lang);
  mkdirSync(dir, { recursive: true });
  try {
    await check.check(own, { work: dir, results, run: run && check.runs, tools });
  } catch (error) {
    // A fault of the checker itself must not pass for clean code.
    for (const t of own.flatMap((p) => p.texts)) results.compileError(t, undefined, `the ${check.lang} check failed: ${error instanceof Error ? error.message : String(error)}`);
  }
}

/** Per language: texts found, parsed or compiled, run, passed. */
export function formatTable(results: readonly TextResult[]): string {
  const rows = SOLUTION_LANGUAGES.map((l) => {
    const own = results.filter((r) => r.text.lang === l.id);
    return [l.label, own.length, own.filter((r) => r.compiled).length, own.filter((r) => r.ran).length, own.filter((r) => r.ran && r.passed).length];
  });
  const total = ["all", ...[1, 2, 3, 4].map((k) => rows.reduce((n, r) => n + (r[k] as number), 0))];
  const head = ["language", "texts", "compiled", "run", "passed"];
  const table = [head, ...rows, total].map((r) => r.map(String));
  const widths = head.map((_, k) => Math.max(...table.map((r) => r[k].length)));
  return table.map((r) => r.map((c, k) => (k === 0 ? c.padEnd(widths[k]) : c.padStart(widths[k]))).join("  ")).join("\n");
}

export function failuresOf(results: readonly TextResult[]): string[] {
  return results.flatMap((r) => r.failures);
}
