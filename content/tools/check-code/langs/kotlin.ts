// Kotlin: one kotlinc for every text, each text in a package of its own with the prelude's imports and nodes.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { compileBatch } from "../batch.ts";
import { lineCount, prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { parseDiagnostics, Sources } from "../results.ts";
import type { CodeText } from "../texts.ts";
import { runJvm } from "./jvm.ts";

const ERROR = /^(?:e: )?(?<file>(?:file:\/\/)?[^:\s][^:]*\.kt):(?<line>\d+):\d+:? (?:error: )?(?<message>.*)$/;

export function writeKotlin(texts: readonly CodeText[], src: string): { files: Map<number, string[]>; sources: Sources } {
  const imports = prelude("kotlin.kt");
  const nodes = prelude("kotlin-nodes.kt");
  const sources = new Sources();
  const files = new Map<number, string[]>();
  mkdirSync(src, { recursive: true });
  for (const text of texts) {
    const pkg = unitName(text);
    const file = path.join(src, `${pkg}.kt`);
    const head = `package ${pkg}\n${imports}`;
    writeFileSync(file, `${head}${text.code}\n`);
    const nodesFile = path.join(src, `${pkg}-nodes.kt`);
    writeFileSync(nodesFile, `package ${pkg}\n${nodes}`);
    sources.add(file, text, lineCount(head));
    sources.add(nodesFile, text, 0);
    files.set(text.id, [file, nodesFile]);
  }
  return { files, sources };
}

export async function compileKotlin(texts: readonly CodeText[], ctx: Context): Promise<{ compiled: CodeText[]; classes: string }> {
  const { files, sources } = writeKotlin(texts, path.join(ctx.work, "src"));
  const classes = path.join(ctx.work, "classes");
  const compiled = await compileBatch(texts, async (batch) => {
    const list = path.join(ctx.work, "files.txt");
    writeFileSync(list, batch.flatMap((t) => files.get(t.id)!).join("\n"));
    const r = await run(ctx.tools.kotlinc!, ["-nowarn", "-d", classes, `@${list}`], {
      cwd: ctx.work,
      env: { ...process.env, JAVA_OPTS: "-Xss16m -XX:+UseSerialGC -XX:TieredStopAtLevel=1" },
    });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR).filter((d) => !/^warning:/.test(d.message)), output };
  }, (d) => sources.locate(d.file, d.line, ctx.work), ctx.results);
  return { compiled, classes };
}

export const kotlin: LanguageCheck = {
  lang: "kotlin",
  runs: true,
  missing: (tools) => (!tools.java || !tools.javac ? "java (openjdk-17-jdk-headless)" : !tools.kotlinc || !tools.kotlinStdlib ? "kotlinc (npm ci installs kotlin-compiler)" : null),
  async check(problems, ctx) {
    const { compiled, classes } = await compileKotlin(textsOf(problems), ctx);
    if (ctx.run) await runJvm(problems, compiled, ctx, [classes, ctx.tools.kotlinStdlib!]);
  },
};
