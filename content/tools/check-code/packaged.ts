// The languages whose texts each get a package or namespace of their own (Java, Kotlin, Scala, C#): a
// generated file per text (its head, the text, its tail) beside a file of the prelude's node classes in the
// same package, all compiled by one compiler process reading an argument file.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { compileBatch } from "./batch.ts";
import { lineCount, type Context } from "./lang.ts";
import { run } from "./proc.ts";
import { parseDiagnostics, Sources } from "./results.ts";
import type { CodeText } from "./texts.ts";

export interface Layout {
  /** The text's file name, inside its own folder. */
  file: (text: CodeText) => string;
  head: (text: CodeText) => string;
  tail?: string;
  /** The node classes' file, wrapped into the text's package or namespace. */
  nodes: (text: CodeText) => string;
  extension: string;
}

export interface Compiler {
  cmd: string;
  /** The arguments, given the argument file that lists the sources. */
  args: (list: string) => string[];
  env?: NodeJS.ProcessEnv;
  error: RegExp;
  /** Sources compiled with every batch (a driver). */
  extra?: string[];
  /** How the argument file quotes a path. */
  quote?: (file: string) => string;
}

/** Writes every text's files and compiles them, again without the failing texts until the batch is clean. */
export async function compilePackaged(texts: readonly CodeText[], ctx: Context, layout: Layout, compiler: Compiler): Promise<CodeText[]> {
  const sources = new Sources();
  const files = new Map<number, string[]>();
  for (const text of texts) {
    const dir = path.join(ctx.work, "src", `t${text.id}`);
    mkdirSync(dir, { recursive: true });
    const file = path.join(dir, layout.file(text));
    const head = layout.head(text);
    writeFileSync(file, `${head}${text.code}\n${layout.tail ?? ""}`);
    const nodes = path.join(dir, `CheckNodes.${layout.extension}`);
    writeFileSync(nodes, layout.nodes(text));
    sources.add(file, text, lineCount(head));
    sources.add(nodes, text, 0);
    files.set(text.id, [file, nodes]);
  }
  const quote = compiler.quote ?? ((f: string) => f);
  return compileBatch(texts, async (batch) => {
    const list = path.join(ctx.work, "files.txt");
    writeFileSync(list, [...batch.flatMap((t) => files.get(t.id)!), ...(compiler.extra ?? [])].map(quote).join("\n"));
    const r = await run(compiler.cmd, compiler.args(list), { cwd: ctx.work, env: compiler.env });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, compiler.error), output };
  }, (d) => sources.locate(d.file, d.line, ctx.work), ctx.results);
}
