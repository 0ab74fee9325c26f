// JavaScript: parsed by V8 as the workspace's runner evaluates it; runnable texts go through that runner.
import { Script } from "node:vm";
import { textsOf, type LanguageCheck } from "../lang.ts";
import { runReference } from "./reference-run.ts";
import type { Results } from "../results.ts";
import type { CodeText } from "../texts.ts";

export function parseJavaScript(texts: readonly CodeText[], results: Results): CodeText[] {
  const ok: CodeText[] = [];
  for (const text of texts) {
    try {
      new Script(text.code, { filename: "text.js" });
      ok.push(text);
    } catch (error) {
      const line = /text\.js:(\d+)/.exec(String((error as Error).stack))?.[1];
      results.compileError(text, line ? Number(line) : undefined, `${(error as Error).name}: ${(error as Error).message}`);
    }
  }
  results.compiled(ok);
  return ok;
}

export const javascript: LanguageCheck = {
  lang: "javascript",
  runs: true,
  missing: () => null,
  async check(problems, ctx) {
    const compiled = parseJavaScript(textsOf(problems), ctx.results);
    if (ctx.run) await runReference("javascript", problems, compiled, ctx);
  },
};
