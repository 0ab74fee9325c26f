// Java, Kotlin and Scala texts run through one reflective driver on the JVM, which takes each parameter's
// declared type to build the argument.
import { mkdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { callsJson, callsOf, runCalls } from "../calls.ts";
import { unitName, type Context } from "../lang.ts";
import { run } from "../proc.ts";
import type { CodeText, ProblemTexts } from "../texts.ts";

const DRIVER = fileURLToPath(new URL("../drivers/CheckDriver.java", import.meta.url));
const compiled = new Map<string, Promise<string>>();

/** The driver's classes, compiled once per check beside the languages' folders. */
function driverClasses(ctx: Context): Promise<string> {
  const dir = path.join(path.dirname(ctx.work), "jvm-driver");
  let pending = compiled.get(dir);
  if (!pending) {
    pending = (async () => {
      mkdirSync(dir, { recursive: true });
      const r = await run(ctx.tools.javac!, ["-d", dir, "-nowarn", "-encoding", "UTF-8", DRIVER]);
      if (r.code !== 0) throw new Error(`the JVM driver does not compile: ${r.stdout}${r.stderr}`);
      return dir;
    })();
    compiled.set(dir, pending);
  }
  return pending;
}

export async function runJvm(problems: readonly ProblemTexts[], texts: readonly CodeText[], ctx: Context, classpath: string[]): Promise<void> {
  const calls = callsOf(problems, texts);
  if (calls.length === 0) return;
  const driver = await driverClasses(ctx);
  const cp = [driver, ...classpath].join(path.delimiter);
  await runCalls(
    calls,
    ctx,
    "jvm",
    (part) => callsJson(part, unitName, (name) => name),
    (file, start) => ({ cmd: ctx.tools.java!, args: ["-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-Xshare:auto", "-cp", cp, "CheckDriver", file, String(start)] }),
    1500,
  );
}
