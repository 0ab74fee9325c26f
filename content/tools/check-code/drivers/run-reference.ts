// Driver of the Python, JavaScript and TypeScript (emitted JavaScript) texts: the workspace's own case
// runners, one case per call. Usage: node run-reference.ts <calls.json> <start>
import { readFileSync } from "node:fs";
import type { JsonValue } from "../../../../site/runner/protocol.ts";
import { runJavaScript, runPython, type RunnableSource } from "../../reference.ts";

interface Job { lang: "python" | "javascript"; code: string; fn: RunnableSource["fn"]; args: JsonValue[] }

const jobs = JSON.parse(readFileSync(process.argv[2], "utf8")) as Job[];
const start = Number(process.argv[3] ?? 0);
const MARKER = "@@check ";

for (let i = start; i < jobs.length; i++) {
  const job = jobs[i];
  const problem: RunnableSource = { fn: job.fn, compare: "exact", cases: [{ args: job.args, why: "" }] };
  let line: { i: number; ok?: unknown; err?: string };
  try {
    const [o] = await (job.lang === "python" ? runPython : runJavaScript)(job.code, problem);
    line = o.error !== undefined ? { i, err: o.error } : { i, ok: o.actual ?? null };
  } catch (error) {
    line = { i, err: error instanceof Error ? `${error.name}: ${error.message}` : String(error) };
  }
  process.stdout.write(`${MARKER}${JSON.stringify(line)}\n`);
}
// The interpreter keeps the process alive; leave once everything written has reached the pipe.
process.stdout.write("", () => process.exit(0));
