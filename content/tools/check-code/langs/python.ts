// Python: compiled by the workspace's own interpreter (the runtime in node_modules) with its prelude, so a
// text is judged by the Python a learner's code runs on.
import { nodePython } from "../../../../site/runner/node-host.ts";
import { textsOf, type LanguageCheck } from "../lang.ts";
import { runReference } from "./reference-run.ts";
import type { Results } from "../results.ts";
import type { CodeText } from "../texts.ts";

const COMPILE = String.raw`
def _check_compile(source):
    try:
        compile(source, "<text>", "exec")
        return ""
    except SyntaxError as e:
        return f"{e.lineno or 0}\t{type(e).__name__}: {e.msg}"
_check_compile
`;

export async function compilePython(texts: readonly CodeText[], results: Results): Promise<CodeText[]> {
  const py = await nodePython()();
  const check = py.runPython(COMPILE) as ((source: string) => string) & { destroy(): void };
  const ok: CodeText[] = [];
  try {
    for (const text of texts) {
      const problem = String(check(text.code));
      if (problem === "") {
        ok.push(text);
        continue;
      }
      const [line, message] = problem.split("\t");
      results.compileError(text, Number(line) || undefined, message);
    }
  } finally {
    check.destroy();
  }
  results.compiled(ok);
  return ok;
}

export const python: LanguageCheck = {
  lang: "python",
  runs: true,
  missing: () => null,
  async check(problems, ctx) {
    const compiled = await compilePython(textsOf(problems), ctx.results);
    if (ctx.run) await runReference("python", problems, compiled, ctx);
  },
};
