// Checks that run in a child process of their own (the Python compile step, the Swift and Dart parsers): the
// child reads [{id, code}] on stdin and answers with [{id, line, message}] for the texts that fail.
import { run } from "./proc.ts";
import type { Results } from "./results.ts";
import type { CodeText } from "./texts.ts";

export async function checkInChild(args: string[], texts: readonly CodeText[], results: Results, input: (texts: { id: number; code: string }[]) => unknown = (t) => t): Promise<CodeText[]> {
  const r = await run(process.execPath, args, { input: JSON.stringify(input(texts.map((t) => ({ id: t.id, code: t.code })))) });
  if (r.code !== 0) throw new Error(`${args.at(-1)} failed: ${r.stderr}`);
  const failures = JSON.parse(r.stdout) as { id: number; line?: number; message: string }[];
  const failed = new Set(failures.map((f) => f.id));
  for (const f of failures) results.compileError(texts.find((t) => t.id === f.id)!, f.line, f.message);
  const compiled = texts.filter((t) => !failed.has(t.id));
  results.compiled(compiled);
  return compiled;
}
