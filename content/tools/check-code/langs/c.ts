// C: a translation unit per text (C has no namespaces, and approaches share their function names), many
// units per gcc process. Line directives make gcc report errors at the content file and line.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { callsOf, runCalls } from "../calls.ts";
import { cDriver } from "./c-driver.ts";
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

const DRIVER = fileURLToPath(new URL("../drivers/check-driver.h", import.meta.url));

export const c: LanguageCheck = {
  lang: "c",
  runs: true,
  missing: (tools) => (!tools.gcc ? "gcc" : null),
  async check(problems, ctx: Context) {
    const runnable = ctx.run ? problems.filter((p) => p.runnable) : [];
    const run = new Set(runnable.flatMap((p) => p.texts.map((t) => t.id)));
    const texts = textsOf(problems).filter((t) => !run.has(t.id));
    for (const t of texts) writeFileSync(path.join(ctx.work, `${unitName(t)}.c`), cSource(t));
    const chunks: CodeText[][] = [];
    for (let i = 0; i < texts.length; i += CHUNK) chunks.push(texts.slice(i, i + CHUNK));
    const compileOnly = chunks.map((chunk) => compileBatch(chunk, async (batch) => {
      const r = await run_(ctx, [...C_FLAGS, "-fsyntax-only", ...batch.map((t) => `${unitName(t)}.c`)]);
      return { ok: r.code === 0, diagnostics: parseDiagnostics(r.output, ERROR), output: r.output };
    }, (d) => locateInContent(chunk, d.file, d.line), ctx.results));
    // A runnable text is built with its generated driver, one program per text.
    const runs = runnable.flatMap((p) => p.texts.map(async (text) => {
      const file = path.join(ctx.work, `${unitName(text)}.c`);
      const exe = path.join(ctx.work, unitName(text));
      writeFileSync(file, cSource(text, `#line 1 "check-driver.c"\n${cDriver(p.runnable!)}\n`));
      const built = await compileBatch([text], async () => {
        const r = await run_(ctx, [...C_FLAGS, "-include", DRIVER, "-o", exe, file, "-lm"]);
        return { ok: r.code === 0, diagnostics: parseDiagnostics(r.output, ERROR), output: r.output };
      }, (d) => locateInContent([text], d.file, d.line), ctx.results);
      if (built.length) await runCalls(callsOf([p], built), ctx, unitName(text), () => "[]", (_file, start) => ({ cmd: exe, args: ["-", String(start)] }), 100000);
    }));
    await Promise.all([...compileOnly, ...runs]);
  },
};

async function run_(ctx: Context, args: string[]): Promise<{ code: number | null; output: string }> {
  const r = await run(ctx.tools.gcc!, args, { cwd: ctx.work });
  return { code: r.code, output: r.stdout + r.stderr };
}
