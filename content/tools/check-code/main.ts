// npm run content:check-code [-- [--compile-only] [--problems <dir>] [--lang <id>[,<id>]] [<slug> ...]]
// Compiles every code text of the content with its own language's toolchain and runs the texts of runnable
// problems against their cases; prints one table per language and every failure; exits non-zero on any.
import path from "node:path";
import type { LanguageId } from "../../../site/catalogue/languages.ts";
import { checkCode, failuresOf, formatTable } from "./check.ts";
import { setParallelism } from "./proc.ts";
import { PROBLEMS_DIR } from "../reference.ts";

const args = process.argv.slice(2);
let problemsDir = PROBLEMS_DIR;
let compileOnly = false;
let keepWork = false;
let languages: LanguageId[] | undefined;
const slugs: string[] = [];
for (let i = 0; i < args.length; i++) {
  const a = args[i];
  if (a === "--problems") problemsDir = path.resolve(args[++i]);
  else if (a === "--compile-only") compileOnly = true;
  else if (a === "--keep") keepWork = true;
  else if (a === "--jobs") setParallelism(Number(args[++i]));
  else if (a === "--lang") languages = args[++i].split(",") as LanguageId[];
  else slugs.push(a);
}

const started = Date.now();
const report = await checkCode({ problemsDir, slugs, compileOnly, languages, keepWork });
const failures = failuresOf(report.results);
console.log(formatTable(report.results));
console.log(`seconds per language: ${[...report.seconds].filter(([, s]) => s >= 0.05).map(([l, s]) => `${l} ${s.toFixed(1)}`).join(", ")}`);
for (const slug of report.unknownSlugs) console.error(`${slug}: no such problem folder`);
for (const f of failures) console.error(f);
if (keepWork) console.log(`generated files kept in ${report.workDir}`);
const failing = report.results.filter((r) => r.failures.length > 0).length;
console.log(`\ncode check: ${report.results.length} texts, ${failing} failing, ${((Date.now() - started) / 1000).toFixed(1)} s`);
process.exit(failing || report.unknownSlugs.length ? 1 : 0);
