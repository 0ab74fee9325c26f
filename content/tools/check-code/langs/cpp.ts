// C++: one translation unit per problem, a namespace per text, over a precompiled prelude header. Line
// directives make g++ report errors at the content file and line themselves.
import { copyFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { compileBatch } from "../batch.ts";
import { PRELUDE_DIR, type Context, type LanguageCheck, unitName } from "../lang.ts";
import { run } from "../proc.ts";
import { locateInContent, parseDiagnostics } from "../results.ts";
import type { CodeText, ProblemTexts } from "../texts.ts";

const ERROR = /^(?<file>[^:\s][^:]*):(?<line>\d+):\d+: (?:fatal )?error: (?<message>.*)$/;
export const CXX_FLAGS = ["-std=c++20", "-w", "-fdiagnostics-plain-output", "-fmax-errors=50"];

/** Builds prelude.hpp.gch in `work`; every unit then starts with `-include prelude.hpp`. */
export async function precompile(ctx: Context, header: string, flags: string[]): Promise<string | null> {
  const file = path.join(ctx.work, "prelude.hpp");
  copyFileSync(header, file);
  const r = await run(ctx.tools.gxx!, [...flags, "-x", "c++-header", file, "-o", `${file}.gch`], { cwd: ctx.work });
  return r.code === 0 ? null : r.stdout + r.stderr;
}

export function unitSource(texts: readonly CodeText[], tail = ""): string {
  return texts.map((t) => `namespace ${unitName(t)} {\n#line ${t.line} "${path.resolve(t.file)}"\n${t.code}\n}\n`).join("") + tail;
}

/** Compiles one problem's texts (fewer after failures); `tail` may add the driver. */
export async function compileUnit(problem: ProblemTexts, ctx: Context, flags: string[], tail?: (texts: readonly CodeText[]) => string): Promise<CodeText[]> {
  const file = path.join(ctx.work, `${problem.slug}.cpp`);
  return compileBatch(problem.texts, async (batch) => {
    writeFileSync(file, unitSource(batch, tail?.(batch)));
    const r = await run(ctx.tools.gxx!, [...flags, "-include", "prelude.hpp", file], { cwd: ctx.work });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR), output };
  }, (d) => locateInContent(problem.texts, d.file, d.line), ctx.results);
}

export const cpp: LanguageCheck = {
  lang: "cpp",
  runs: false,
  missing: (tools) => (!tools.gxx ? "g++" : null),
  async check(problems, ctx) {
    const failed = await precompile(ctx, path.join(PRELUDE_DIR, "cpp.hpp"), CXX_FLAGS);
    if (failed) throw new Error(`the C++ prelude does not compile: ${failed}`);
    await Promise.all(problems.map((p) => compileUnit(p, ctx, [...CXX_FLAGS, "-fsyntax-only"])));
  },
};
