// TypeScript: one tsc program over every text, each text a module of its own (so equal function names do not
// clash) with the prelude's node classes declared globally, as the runner provides them.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { compileBatch } from "../batch.ts";
import { prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { parseDiagnostics, Sources } from "../results.ts";
import type { CodeText } from "../texts.ts";
import { runReference } from "./reference-run.ts";

const ERROR = /^(?<file>[^(\s][^(]*\.ts)\((?<line>\d+),\d+\): error (?<message>.*)$/;

export const COMPILER_OPTIONS = {
  strict: true,
  target: "ES2022",
  lib: ["ES2023"],
  types: [],
  moduleDetection: "force",
  module: "preserve",
  skipLibCheck: true,
  noEmitOnError: true,
};

export async function compileTypeScript(texts: readonly CodeText[], ctx: Context, outDir: string | null): Promise<CodeText[]> {
  const sources = new Sources();
  writeFileSync(path.join(ctx.work, "prelude.d.ts"), prelude("typescript.d.ts"));
  for (const text of texts) {
    const file = path.join(ctx.work, `${unitName(text)}.ts`);
    writeFileSync(file, `${text.code}\n`);
    sources.add(file, text, 0);
  }
  return compileBatch(texts, async (batch) => {
    const config = {
      compilerOptions: { ...COMPILER_OPTIONS, ...(outDir ? { outDir } : { noEmit: true }) },
      files: ["prelude.d.ts", ...batch.map((t) => `${unitName(t)}.ts`)],
    };
    writeFileSync(path.join(ctx.work, "tsconfig.json"), JSON.stringify(config, null, 2));
    const r = await run(ctx.tools.tsc!, ["-p", "tsconfig.json", "--pretty", "false"], { cwd: ctx.work });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR), output };
  }, (d) => sources.locate(d.file, d.line, ctx.work), ctx.results);
}

export const typescript: LanguageCheck = {
  lang: "typescript",
  runs: true,
  missing: (tools) => (!tools.tsc ? "tsc (npm ci installs typescript)" : null),
  async check(problems, ctx) {
    const out = path.join(ctx.work, "js");
    const compiled = await compileTypeScript(textsOf(problems), ctx, ctx.run ? out : null);
    // Each text was compiled as a module of its own; the runner evaluates it as a script.
    const emitted = (t: CodeText) => readFileSync(path.join(out, `${unitName(t)}.js`), "utf8").replace(/^export \{\};\s*$/m, "");
    if (ctx.run) await runReference("javascript", problems, compiled, ctx, emitted);
  },
};
