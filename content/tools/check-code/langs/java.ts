// Java: one javac for every text, each text in a package of its own with the prelude's imports and nodes.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { compileBatch } from "../batch.ts";
import { lineCount, prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { parseDiagnostics, Sources } from "../results.ts";
import type { CodeText } from "../texts.ts";
import { runJvm } from "./jvm.ts";

const ERROR = /^(?<file>[^:\s][^:]*\.java):(?<line>\d+): error: (?<message>.*)$/;
const PUBLIC_TYPE = /^\s*public\s+(?:(?:final|abstract|static)\s+)*(?:class|interface|enum|record)\s+([A-Za-z_]\w*)/m;

/** Writes the sources of the texts under `src` and returns the file list and where each text stands. */
export function writeJava(texts: readonly CodeText[], src: string): { files: Map<number, string[]>; sources: Sources } {
  const imports = prelude("java.java");
  const nodes = prelude("java-nodes.java");
  const sources = new Sources();
  const files = new Map<number, string[]>();
  for (const text of texts) {
    const pkg = unitName(text);
    const dir = path.join(src, pkg);
    mkdirSync(dir, { recursive: true });
    // A public class must live in a file of its name.
    const file = path.join(dir, `${PUBLIC_TYPE.exec(text.code)?.[1] ?? "Solution"}.java`);
    const head = `package ${pkg};\n${imports}`;
    writeFileSync(file, `${head}${text.code}\n`);
    const nodesFile = path.join(dir, "CheckNodes.java");
    writeFileSync(nodesFile, `package ${pkg};\n${nodes}`);
    sources.add(file, text, lineCount(head));
    sources.add(nodesFile, text, 0);
    files.set(text.id, [file, nodesFile]);
  }
  return { files, sources };
}

export async function compileJava(texts: readonly CodeText[], ctx: Context): Promise<{ compiled: CodeText[]; classes: string }> {
  const src = path.join(ctx.work, "src");
  const { files, sources } = writeJava(texts, src);
  const classes = path.join(ctx.work, "classes");
  mkdirSync(classes, { recursive: true });
  const compiled = await compileBatch(texts, async (batch) => {
    const list = path.join(ctx.work, "files.txt");
    writeFileSync(list, batch.flatMap((t) => files.get(t.id)!).join("\n"));
    const r = await run(ctx.tools.javac!, ["-d", classes, "-encoding", "UTF-8", "-nowarn", "-Xmaxerrs", "100000", "-J-XX:+UseSerialGC", "-J-Xss16m", `@${list}`], { cwd: ctx.work });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR), output };
  }, (d) => sources.locate(d.file, d.line, ctx.work), ctx.results);
  return { compiled, classes };
}

export const java: LanguageCheck = {
  lang: "java",
  runs: true,
  missing: (tools) => (!tools.javac || !tools.java ? "javac (openjdk-17-jdk-headless)" : null),
  async check(problems, ctx: Context) {
    const { compiled, classes } = await compileJava(textsOf(problems), ctx);
    if (ctx.run) await runJvm(problems, compiled, ctx, [classes]);
  },
};
