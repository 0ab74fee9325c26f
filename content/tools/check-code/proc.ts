// Child processes for the check: every compiler and runner goes through one pool of as many slots as there are
// cores, so that the languages can be checked side by side without overloading the machine.
import { spawn } from "node:child_process";
import { availableParallelism } from "node:os";

export interface ProcResult {
  code: number | null;
  stdout: string;
  stderr: string;
  timedOut: boolean;
}

export interface ProcOptions {
  cwd?: string;
  env?: NodeJS.ProcessEnv;
  input?: string;
  /** Kills the process when it runs longer. */
  timeoutMs?: number;
}

let slots = availableParallelism();
const waiting: (() => void)[] = [];

export function setParallelism(n: number): void {
  slots = n;
}

/** Runs `task` once a slot is free. */
export async function withSlot<T>(task: () => Promise<T>): Promise<T> {
  if (slots <= 0) await new Promise<void>((resolve) => waiting.push(resolve));
  else slots--;
  try {
    return await task();
  } finally {
    const next = waiting.shift();
    if (next) next();
    else slots++;
  }
}

/** One process in a slot; output is collected whole. */
export function run(cmd: string, args: readonly string[], options: ProcOptions = {}): Promise<ProcResult> {
  return withSlot(() => spawnCollect(cmd, args, options));
}

export function spawnCollect(cmd: string, args: readonly string[], options: ProcOptions = {}): Promise<ProcResult> {
  return new Promise((resolve) => {
    const child = spawn(cmd, args, { cwd: options.cwd, env: options.env ?? process.env, stdio: ["pipe", "pipe", "pipe"], detached: true });
    const out: Buffer[] = [];
    const err: Buffer[] = [];
    let timedOut = false;
    const timer = options.timeoutMs
      ? setTimeout(() => {
        timedOut = true;
        killGroup(child.pid);
      }, options.timeoutMs)
      : undefined;
    child.stdout.on("data", (b: Buffer) => out.push(b));
    child.stderr.on("data", (b: Buffer) => err.push(b));
    child.on("error", (e) => err.push(Buffer.from(String(e))));
    child.on("close", (code) => {
      clearTimeout(timer);
      resolve({ code, stdout: Buffer.concat(out).toString("utf8"), stderr: Buffer.concat(err).toString("utf8"), timedOut });
    });
    child.stdin.on("error", () => {});
    child.stdin.end(options.input ?? "");
  });
}

/** A compiler or runner may start children of its own (kotlinc, go build); the whole group goes. */
export function killGroup(pid: number | undefined): void {
  if (pid === undefined) return;
  try {
    process.kill(-pid, "SIGKILL");
  } catch {
    // Already gone.
  }
}
