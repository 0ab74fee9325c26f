// C: a translation unit per text (C has no namespaces, and approaches share their function names), many
// units per gcc process. Line directives make gcc report errors at the content file and line.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { compileBatch } from "../batch.ts";
import { PRELUDE_DIR, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { locateInContent, parseDiagnostics } from "../results.ts";
import type { CodeText } from "../texts.ts";

const ERROR = /^(?<file>[^:\s][^:]*):(?<line>\d+):\d+: (?:fatal )?error: (?<message>.*)$/;
export const C_FLAGS = ["-std=gnu17", "-w", "-fdiagnostics-plain-output", "-fmax-errors=50", "-include", path.join(PRELUDE_DIR, "c.h")];
const CHUNK = 40;

export function cSource(text: CodeText, tail = ""): string {
  return `#line ${text.line} "${path.resolve(text.file)}"\n${text.code}\n${tail}`;
}

export const c: LanguageCheck = {
  lang: "c",
  runs: false,
  missing: (tools) => (!tools.gcc ? "gcc" : null),
  async check(problems, ctx: Context) {
    const texts = textsOf(problems);
    for (const t of texts) writeFileSync(path.join(ctx.work, `${unitName(t)}.c`), cSource(t));
    const chunks: CodeText[][] = [];
    for (let i = 0; i < texts.length; i += CHUNK) chunks.push(texts.slice(i, i + CHUNK));
    await Promise.all(chunks.map((chunk) => compileBatch(chunk, async (batch) => {
      const r = await run(ctx.tools.gcc!, [...C_FLAGS, "-fsyntax-only", ...batch.map((t) => `${unitName(t)}.c`)], { cwd: ctx.work });
      const output = r.stdout + r.stderr;
      return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR), output };
    }, (d) => locateInContent(chunk, d.file, d.line), ctx.results)));
  },
};
