// Every code text of the content: the fenced blocks of each explanation's code groups and the files of
// solutions/, each with the file and line its first line stands on, so messages point into the content.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { splitExplanation } from "../../../site/catalogue/explanation.ts";
import { SOLUTION_LANGUAGES, type LanguageId } from "../../../site/catalogue/languages.ts";
import type { RunnableSource } from "../../../site/catalogue/runnable.ts";

export interface CodeText {
  /** Unique within one check; generated names (packages, modules, namespaces) are built from it. */
  id: number;
  slug: string;
  lang: LanguageId;
  /** The content file, relative to the working directory. */
  file: string;
  /** The line of `file` that holds the code's first line. */
  line: number;
  code: string;
  /** The explanation approach (from 1), or null for a file of solutions/. */
  approach: number | null;
}

export interface ProblemTexts {
  slug: string;
  /** runnable.json with every expected value filled in, or null for a problem without one. */
  runnable: RunnableSource | null;
  texts: CodeText[];
}

const BY_EXTENSION = new Map(SOLUTION_LANGUAGES.map((l) => [l.extension, l.id]));
const KNOWN = new Set<string>(SOLUTION_LANGUAGES.map((l) => l.id));

/** The texts of the given problems (all problem folders when `slugs` is empty). */
export function collectTexts(problemsDir: string, slugs: readonly string[]): { problems: ProblemTexts[]; unknown: string[] } {
  const all = existsSync(problemsDir) ? readdirSync(problemsDir).sort() : [];
  const unknown = slugs.filter((s) => !all.includes(s));
  const chosen = slugs.length ? all.filter((s) => slugs.includes(s)) : all;
  let id = 0;
  const problems = chosen.map((slug): ProblemTexts => {
    const dir = path.join(problemsDir, slug);
    const rel = (name: string) => path.relative(process.cwd(), path.join(dir, name));
    const texts: CodeText[] = [];
    const explanation = path.join(dir, "explanation.md");
    if (existsSync(explanation)) {
      const { blocks } = splitExplanation(readFileSync(explanation, "utf8"), rel("explanation.md"));
      let approach = 0;
      for (const block of blocks) {
        if (block.kind !== "code") continue;
        approach++;
        for (const c of block.codes) {
          if (c.code.trim() !== "" && KNOWN.has(c.lang)) texts.push({ id: id++, slug, lang: c.lang, file: rel("explanation.md"), line: c.line ?? block.line, code: c.code, approach });
        }
      }
    }
    const solutions = path.join(dir, "solutions");
    if (existsSync(solutions)) {
      for (const name of readdirSync(solutions).sort()) {
        const lang = BY_EXTENSION.get(path.extname(name).slice(1));
        if (!lang || name !== `${lang}${path.extname(name)}`) continue;
        const code = readFileSync(path.join(solutions, name), "utf8");
        if (code.trim() !== "") texts.push({ id: id++, slug, lang, file: rel(`solutions/${name}`), line: 1, code, approach: null });
      }
    }
    const record = path.join(dir, "runnable.json");
    let runnable: RunnableSource | null = null;
    if (existsSync(record)) {
      // A record still being written (no expected values yet, or not even valid JSON, which the content
      // rules report) leaves its texts compiled but not run.
      try {
        const data = JSON.parse(readFileSync(record, "utf8")) as RunnableSource;
        if (Array.isArray(data.cases) && data.cases.every((c) => "expected" in c)) runnable = data;
      } catch {
        runnable = null;
      }
    }
    return { slug, runnable, texts };
  });
  return { problems, unknown };
}

