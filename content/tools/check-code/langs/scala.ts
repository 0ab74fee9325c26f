// Scala: one scalac for every text, each text in a package of its own with the prelude's import and nodes.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { compileBatch } from "../batch.ts";
import { lineCount, prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { parseDiagnostics, Sources } from "../results.ts";
import type { CodeText } from "../texts.ts";
import { runJvm } from "./jvm.ts";

const ERROR = /^(?<file>[^:\s][^:]*\.scala):(?<line>\d+): error: (?<message>.*)$/;

export async function compileScala(texts: readonly CodeText[], ctx: Context): Promise<{ compiled: CodeText[]; classes: string }> {
  const imports = prelude("scala.scala");
  const nodes = prelude("scala-nodes.scala");
  const sources = new Sources();
  const files = new Map<number, string[]>();
  const src = path.join(ctx.work, "src");
  mkdirSync(src, { recursive: true });
  for (const text of texts) {
    const pkg = unitName(text);
    const file = path.join(src, `${pkg}.scala`);
    const head = `package ${pkg}\n${imports}`;
    writeFileSync(file, `${head}${text.code}\n`);
    const nodesFile = path.join(src, `${pkg}-nodes.scala`);
    writeFileSync(nodesFile, `package ${pkg}\n${nodes}`);
    sources.add(file, text, lineCount(head));
    sources.add(nodesFile, text, 0);
    files.set(text.id, [file, nodesFile]);
  }
  const classes = path.join(ctx.work, "classes");
  mkdirSync(classes, { recursive: true });
  const compiled = await compileBatch(texts, async (batch) => {
    const list = path.join(ctx.work, "files.txt");
    writeFileSync(list, batch.flatMap((t) => files.get(t.id)!).join("\n"));
    const r = await run(ctx.tools.scalac!, ["-nowarn", "-d", classes, `@${list}`], {
      cwd: ctx.work,
      env: { ...process.env, JAVA_OPTS: "-Xss16m -Xmx2g -XX:+UseSerialGC" },
    });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR), output };
  }, (d) => sources.locate(d.file, d.line, ctx.work), ctx.results);
  return { compiled, classes };
}

export const scala: LanguageCheck = {
  lang: "scala",
  runs: true,
  missing: (tools) => (!tools.java || !tools.javac ? "java (openjdk-17-jdk-headless)" : !tools.scalac || !tools.scalaLibrary ? "scalac (scala)" : null),
  async check(problems, ctx) {
    const { compiled, classes } = await compileScala(textsOf(problems), ctx);
    if (ctx.run) await runJvm(problems, compiled, ctx, [classes, ctx.tools.scalaLibrary!]);
  },
};
