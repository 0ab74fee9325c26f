// Running texts against cases through a driver process. A driver gets a list of calls (one text, one case
// each) and a start index, and prints one line per call: the marker, then {"i": index, "ok": value} or
// {"i": index, "err": message}. A call that prints nothing for CASE_TIMEOUT_MS, or a driver that dies, fails
// that call; the driver is started again from the next one.
import { spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import { availableParallelism } from "node:os";
import path from "node:path";
import type { CompareMode } from "../../../site/catalogue/runnable.ts";
import type { JsonValue } from "../../../site/runner/protocol.ts";
import { matches } from "../reference.ts";
import { killGroup, withSlot } from "./proc.ts";
import type { Results } from "./results.ts";
import type { CodeText, ProblemTexts } from "./texts.ts";

export const MARKER = "@@check ";
export const CASE_TIMEOUT_MS = 10_000;
// A driver's start (a JVM, a runtime) is not a case's time.
const STARTUP_MS = 20_000;

export interface Call {
  text: CodeText;
  problem: ProblemTexts;
  /** Index of the case in the problem's runnable.json. */
  caseIndex: number;
}

export interface CallOutcome { actual?: JsonValue; error?: string }

/** Every case of every text of runnable problems, in text order. */
export function callsOf(problems: readonly ProblemTexts[], texts: readonly CodeText[]): Call[] {
  const ids = new Set(texts.map((t) => t.id));
  return problems.flatMap((problem) => problem.runnable
    ? problem.texts.filter((t) => ids.has(t.id)).flatMap((text) => problem.runnable!.cases.map((_, caseIndex) => ({ text, problem, caseIndex })))
    : []);
}

export interface DriverCommand { cmd: string; args: string[]; cwd?: string; env?: NodeJS.ProcessEnv }

/** Runs `count` calls through the driver `command(start)`, restarting it after a timeout or a crash. */
export async function runDriver(count: number, command: (start: number) => DriverCommand): Promise<CallOutcome[]> {
  const outcomes: CallOutcome[] = new Array(count);
  let start = 0;
  while (start < count) {
    const { next, failure } = await withSlot(() => runFrom(start, count, command(start), outcomes));
    if (next >= count) break;
    outcomes[next] ??= { error: failure };
    start = next + 1;
  }
  return outcomes;
}

function runFrom(start: number, count: number, c: DriverCommand, outcomes: CallOutcome[]): Promise<{ next: number; failure: string }> {
  return new Promise((resolve) => {
    const child = spawn(c.cmd, c.args, { cwd: c.cwd, env: c.env ?? process.env, stdio: ["ignore", "pipe", "pipe"], detached: true });
    let next = start;
    let pending = "";
    let stderr = "";
    let timedOut = false;
    let timer: NodeJS.Timeout;
    let deadline = 0;
    // When this process was busy, answers may wait unread in the pipe: the check runs after pending input
    // has been read, so only a driver that really said nothing in time is stopped.
    const expire = () => setImmediate(() => {
      const left = deadline - performance.now();
      if (left > 0) timer = setTimeout(expire, left);
      else {
        timedOut = true;
        killGroup(child.pid);
      }
    });
    const arm = (ms: number) => {
      clearTimeout(timer);
      deadline = performance.now() + ms;
      timer = setTimeout(expire, ms);
    };
    arm(STARTUP_MS + CASE_TIMEOUT_MS);
    child.stdout.setEncoding("utf8");
    child.stdout.on("data", (chunk: string) => {
      pending += chunk;
      let nl: number;
      while ((nl = pending.indexOf("\n")) >= 0) {
        const line = pending.slice(0, nl);
        pending = pending.slice(nl + 1);
        if (!line.startsWith(MARKER)) continue;
        let parsed: { i: number; ok?: JsonValue; err?: string };
        try {
          parsed = JSON.parse(line.slice(MARKER.length));
        } catch {
          parsed = { i: next, err: `the driver printed a result that is not JSON: ${line.slice(MARKER.length, MARKER.length + 200)}` };
        }
        outcomes[parsed.i] = parsed.err !== undefined ? { error: parsed.err } : { actual: parsed.ok ?? null };
        next = parsed.i + 1;
        arm(CASE_TIMEOUT_MS);
      }
    });
    child.stderr.setEncoding("utf8");
    child.stderr.on("data", (chunk: string) => {
      if (stderr.length < 20_000) stderr += chunk;
    });
    child.on("error", (e) => {
      stderr += String(e);
    });
    child.on("close", (code, signal) => {
      clearTimeout(timer);
      const tail = stderr.trim().split("\n").slice(-6).join("\n    ");
      const failure = timedOut
        ? `timed out (no answer within ${CASE_TIMEOUT_MS / 1000} s)`
        : `the run ended without an answer (${signal ?? `exit ${code}`})${tail ? `:\n    ${tail}` : ""}`;
      resolve({ next, failure });
    });
  });
}

/**
 * Judges every call with the workspace's answer checker and records one verdict per text. An error that
 * every case of a text shares (no such method, a missing class) is said once.
 */
export function judge(calls: readonly Call[], outcomes: readonly CallOutcome[], results: Results): void {
  const byText = new Map<number, { text: CodeText; cases: number; errors: [number, string][]; wrong: string[] }>();
  calls.forEach((call, i) => {
    const verdict = byText.get(call.text.id) ?? { text: call.text, cases: 0, errors: [], wrong: [] };
    byText.set(call.text.id, verdict);
    verdict.cases++;
    const c = call.problem.runnable!.cases[call.caseIndex];
    const o = outcomes[i] ?? { error: "no answer" };
    if (o.error !== undefined) verdict.errors.push([call.caseIndex + 1, o.error]);
    else if (!matches(o.actual, c.expected, call.problem.runnable!.compare as CompareMode)) {
      verdict.wrong.push(`case ${call.caseIndex + 1}: got ${JSON.stringify(o.actual)}, expected ${JSON.stringify(c.expected)}`);
    }
  });
  for (const { text, cases, errors, wrong } of byText.values()) {
    const shared = cases > 1 && errors.length === cases && errors.every(([, e]) => e === errors[0][1]);
    const lines = shared ? [`every case: ${errors[0][1]}`] : errors.map(([k, e]) => `case ${k}: ${e}`);
    results.ran(text, [...lines, ...wrong].sort(byCase));
  }
}

const byCase = (a: string, b: string) => (Number(/^case (\d+)/.exec(a)?.[1] ?? 0) - Number(/^case (\d+)/.exec(b)?.[1] ?? 0));

/** The calls as drivers read them: which text, which function, the annotations and the arguments. */
export function callsJson(calls: readonly Call[], unit: (t: CodeText) => string, method: (name: string) => string): string {
  return JSON.stringify(calls.map((c) => {
    const fn = c.problem.runnable!.fn;
    return {
      unit: unit(c.text),
      method: method(fn.name),
      params: fn.params.map((p) => p.pythonType),
      ret: fn.returnType,
      args: c.problem.runnable!.cases[c.caseIndex].args,
    };
  }));
}

/** twoSum -> two_sum (Rust, Ruby). */
export function snakeCase(name: string): string {
  return name.replace(/([a-z0-9])([A-Z])/g, "$1_$2").replace(/([A-Z])([A-Z][a-z])/g, "$1_$2").toLowerCase();
}

/** twoSum -> TwoSum (C#). */
export function pascalCase(name: string): string {
  return name[0].toUpperCase() + name.slice(1);
}

/**
 * Runs the calls in driver processes side by side, each with its share written to its own calls file, and
 * judges the answers. `payload` writes a share as its driver reads it.
 */
export async function runCalls(
  calls: readonly Call[],
  ctx: { work: string; results: Results },
  name: string,
  payload: (calls: readonly Call[]) => string,
  command: (file: string, start: number) => DriverCommand,
  perProcess = 1000,
): Promise<void> {
  const parts: Call[][] = [];
  const size = Math.max(perProcess, Math.ceil(calls.length / availableParallelism()));
  for (let i = 0; i < calls.length; i += size) parts.push(calls.slice(i, i + size));
  const outcomes = await Promise.all(parts.map((part, k) => {
    const file = path.join(ctx.work, `${name}-calls-${k}.json`);
    writeFileSync(file, payload(part));
    return runDriver(part.length, (start) => command(file, start));
  }));
  judge(calls, outcomes.flat(), ctx.results);
}
