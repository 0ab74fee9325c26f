// C++: a translation unit for every few problems, a namespace per text, over a precompiled prelude header. Line
// directives make g++ report errors at the content file and line themselves.
import { copyFileSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { callsJson, callsOf, runCalls, type Call } from "../calls.ts";
import { compileBatch } from "../batch.ts";
import { prelude, type Context, type LanguageCheck, unitName } from "../lang.ts";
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

/** Compiles the texts of a few problems in one unit (fewer after failures); `tail` may add the driver. */
export async function compileUnit(name: string, texts: readonly CodeText[], ctx: Context, flags: string[], tail?: (texts: readonly CodeText[]) => string): Promise<CodeText[]> {
  const file = path.join(ctx.work, `${name}.cpp`);
  return compileBatch(texts, async (batch) => {
    writeFileSync(file, unitSource(batch, tail?.(batch)));
    const r = await run(ctx.tools.gxx!, [...flags, "-include", "prelude.hpp", file], { cwd: ctx.work });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR), output };
  }, (d) => locateInContent(texts, d.file, d.line), ctx.results);
}

const PROBLEMS_PER_UNIT = 4;
const DRIVER = fileURLToPath(new URL("../drivers/check-driver.hpp", import.meta.url));

/** main() of a problem's unit: one line per text, placed at the text's first line for errors about the call. */
function mainOf(calls: readonly Call[]): (texts: readonly CodeText[]) => string {
  return (texts) => {
    const ids = new Set(texts.map((t) => t.id));
    const lines = [...new Map(calls.filter((c) => ids.has(c.text.id)).map((c) => [c.text.id, c])).values()].map((c) =>
      `#line ${c.text.line} "${path.resolve(c.text.file)}"\n    if (unit == "${unitName(c.text)}") return check_driver::invoke(&${unitName(c.text)}::Solution::${c.problem.runnable!.fn.name}, a);`);
    return `static std::string check_dispatch(const std::string& unit, const std::vector<check_driver::Json>& a) {\n${lines.join("\n")}\n#line 1 "check-main.cpp"\n    throw std::runtime_error("no text " + unit);\n}\nint main(int argc, char** argv) { return check_driver::run(argc, argv, check_dispatch); }\n`;
  };
}

export const cpp: LanguageCheck = {
  lang: "cpp",
  runs: true,
  missing: (tools) => (!tools.gxx ? "g++" : null),
  async check(problems, ctx) {
    const header = path.join(ctx.work, "prelude-and-driver.hpp");
    writeFileSync(header, `${prelude("cpp.hpp")}\n${readFileSync(DRIVER, "utf8")}`);
    const failed = await precompile(ctx, header, CXX_FLAGS);
    if (failed) throw new Error(`the C++ prelude does not compile: ${failed}`);
    // Loading the precompiled header is most of a small unit's time, so a few problems share a unit.
    const groups: ProblemTexts[][] = [];
    for (let i = 0; i < problems.length; i += PROBLEMS_PER_UNIT) groups.push(problems.slice(i, i + PROBLEMS_PER_UNIT));
    await Promise.all(groups.map(async (group, k) => {
      const texts = group.flatMap((p) => p.texts);
      const calls = ctx.run ? callsOf(group, texts) : [];
      if (calls.length === 0) {
        await compileUnit(`unit${k}`, texts, ctx, [...CXX_FLAGS, "-fsyntax-only"]);
        return;
      }
      const exe = path.join(ctx.work, `unit${k}`);
      const compiled = await compileUnit(`unit${k}`, texts, ctx, [...CXX_FLAGS, "-o", exe], mainOf(calls));
      await runCalls(callsOf(group, compiled), ctx, `unit${k}`, (part) => callsJson(part, unitName, (n) => n), (file, start) => ({ cmd: exe, args: [file, String(start)] }), 100000);
    }));
  },
};
