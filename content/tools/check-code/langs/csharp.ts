// C#: one mcs for every text, each text in a namespace of its own with the prelude's usings and nodes.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { callsJson, callsOf, pascalCase, runCalls } from "../calls.ts";
import { compileBatch } from "../batch.ts";
import { lineCount, prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { parseDiagnostics, Sources } from "../results.ts";
import type { CodeText } from "../texts.ts";

const ERROR = /^(?<file>[^(\s][^(]*\.cs)\((?<line>\d+),\d+\): error (?<message>.*)$/;

export function namespaceOf(text: CodeText): string {
  return unitName(text).toUpperCase();
}

export async function compileCsharp(texts: readonly CodeText[], ctx: Context, extra: { files: string[]; args: string[]; out: string }): Promise<CodeText[]> {
  const usings = prelude("csharp.cs");
  const nodes = prelude("csharp-nodes.cs");
  const sources = new Sources();
  const files = new Map<number, string[]>();
  const src = path.join(ctx.work, "src");
  mkdirSync(src, { recursive: true });
  for (const text of texts) {
    const ns = namespaceOf(text);
    const file = path.join(src, `${ns}.cs`);
    const head = `${usings}namespace ${ns} {\n`;
    writeFileSync(file, `${head}${text.code}\n}\n`);
    const nodesFile = path.join(src, `${ns}-nodes.cs`);
    writeFileSync(nodesFile, `namespace ${ns} {\n${nodes}}\n`);
    sources.add(file, text, lineCount(head));
    sources.add(nodesFile, text, 0);
    files.set(text.id, [file, nodesFile]);
  }
  return compileBatch(texts, async (batch) => {
    const list = path.join(ctx.work, "files.txt");
    writeFileSync(list, [...batch.flatMap((t) => files.get(t.id)!), ...extra.files].map((f) => `"${f}"`).join("\n"));
    const r = await run(ctx.tools.mcs!, ["-nologo", "-nowarn:0162,0168,0169,0219,0414,0649", "-warn:0", `-out:${extra.out}`, ...extra.args, `@${list}`], { cwd: ctx.work });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR), output };
  }, (d) => sources.locate(d.file, d.line, ctx.work), ctx.results);
}

const DRIVER = fileURLToPath(new URL("../drivers/CheckDriver.cs", import.meta.url));

export const csharp: LanguageCheck = {
  lang: "csharp",
  runs: true,
  missing: (tools) => (!tools.mcs || !tools.mono ? "mcs and mono (mono-mcs, mono-runtime)" : null),
  async check(problems, ctx) {
    const texts = textsOf(problems);
    if (!ctx.run) {
      await compileCsharp(texts, ctx, { files: [], args: ["-target:library", "-r:System.Numerics"], out: path.join(ctx.work, "texts.dll") });
      return;
    }
    const exe = path.join(ctx.work, "check.exe");
    const compiled = await compileCsharp(texts, ctx, { files: [DRIVER], args: ["-target:exe", "-r:System.Numerics", "-main:CheckRun.CheckDriver"], out: exe });
    await runCalls(callsOf(problems, compiled), ctx, "csharp", (part) => callsJson(part, namespaceOf, pascalCase), (file, start) => ({ cmd: ctx.tools.mono!, args: [exe, file, String(start)] }), 2000);
  },
};
