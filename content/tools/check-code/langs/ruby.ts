// Ruby: one interpreter compiles every text (syntax only, as `ruby -c` does) without running it.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { callsJson, callsOf, runCalls, snakeCase } from "../calls.ts";
import { compileBatch } from "../batch.ts";
import { prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { parseDiagnostics, Sources } from "../results.ts";
import type { CodeText } from "../texts.ts";

const ERROR = /^(?<file>[^:\s][^:]*\.rb):(?<line>\d+): (?<message>.*)$/;

const SYNTAX_CHECK = String.raw`
failed = false
STDIN.read.split("\n").each do |f|
  begin
    RubyVM::InstructionSequence.compile(File.read(f), f)
  rescue SyntaxError => e
    failed = true
    e.message.each_line { |l| puts l if l =~ /\A[^:\s][^:]*\.rb:\d+: / }
  end
end
exit(failed ? 1 : 0)
`;

export function writeRuby(texts: readonly CodeText[], work: string): Sources {
  const sources = new Sources();
  for (const text of texts) {
    const file = path.join(work, `${unitName(text)}.rb`);
    writeFileSync(file, `${text.code}\n`);
    sources.add(file, text, 0);
  }
  return sources;
}

export async function compileRuby(texts: readonly CodeText[], ctx: Context): Promise<CodeText[]> {
  const sources = writeRuby(texts, ctx.work);
  return compileBatch(texts, async (batch) => {
    const r = await run(ctx.tools.ruby!, ["-e", SYNTAX_CHECK], { cwd: ctx.work, input: batch.map((t) => `${unitName(t)}.rb`).join("\n") });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR), output };
  }, (d) => sources.locate(d.file, d.line, ctx.work), ctx.results);
}

const DRIVER = fileURLToPath(new URL("../drivers/check-driver.rb", import.meta.url));

export const ruby: LanguageCheck = {
  lang: "ruby",
  runs: true,
  missing: (tools) => (!tools.ruby ? "ruby" : null),
  async check(problems, ctx) {
    const compiled = await compileRuby(textsOf(problems), ctx);
    if (!ctx.run) return;
    const driver = path.join(ctx.work, "check-driver.rb");
    writeFileSync(driver, `${prelude("ruby.rb")}\n${readFileSync(DRIVER, "utf8")}`);
    await runCalls(callsOf(problems, compiled), ctx, "ruby", (part) => callsJson(part, unitName, snakeCase), (file, start) => ({ cmd: ctx.tools.ruby!, args: [driver, file, String(start)], cwd: ctx.work }), 1500);
  },
};
