// Python, JavaScript and TypeScript texts run through the workspace's own case runners in child processes,
// several side by side, each with its share of the calls.
import { fileURLToPath } from "node:url";
import { callsOf, runCalls } from "../calls.ts";
import type { Context } from "../lang.ts";
import type { CodeText, ProblemTexts } from "../texts.ts";

const DRIVER = fileURLToPath(new URL("../drivers/run-reference.ts", import.meta.url));

export async function runReference(lang: "python" | "javascript", problems: readonly ProblemTexts[], texts: readonly CodeText[], ctx: Context, codeOf: (t: CodeText) => string = (t) => t.code): Promise<void> {
  await runCalls(
    callsOf(problems, texts),
    ctx,
    lang,
    (part) => JSON.stringify(part.map((c) => ({ lang, code: codeOf(c.text), fn: c.problem.runnable!.fn, args: c.problem.runnable!.cases[c.caseIndex].args }))),
    (file, start) => ({ cmd: process.execPath, args: [DRIVER, file, String(start)] }),
    600,
  );
}
