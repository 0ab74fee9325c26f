// Swift and Dart have no compiler on this platform: their texts are parsed with tree-sitter grammars, and a
// text whose tree holds an ERROR or MISSING node fails.
import { fileURLToPath } from "node:url";
import type { LanguageId } from "../../../../site/catalogue/languages.ts";
import { textsOf, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";

const CHILD = fileURLToPath(new URL("./tree-sitter-parse.ts", import.meta.url));

function parsed(lang: LanguageId, grammar: string): LanguageCheck {
  return {
    lang,
    runs: false,
    missing: () => null,
    async check(problems, ctx) {
      const texts = textsOf(problems);
      const input = JSON.stringify({ grammar, texts: texts.map((t) => ({ id: t.id, code: t.code })) });
      const r = await run(process.execPath, ["--liftoff-only", CHILD], { input });
      if (r.code !== 0) throw new Error(`the ${grammar} parser failed: ${r.stderr}`);
      const failures = JSON.parse(r.stdout) as { id: number; line?: number; message: string }[];
      const failed = new Set(failures.map((f) => f.id));
      for (const f of failures) ctx.results.compileError(texts.find((t) => t.id === f.id)!, f.line, f.message);
      ctx.results.compiled(texts.filter((t) => !failed.has(t.id)));
    },
  };
}

export const swift = parsed("swift", "swift");
export const dart = parsed("dart", "dart");
