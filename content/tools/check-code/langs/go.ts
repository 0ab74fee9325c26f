// Go: one module with a package per text, built together by one go build. Texts write their own import
// lines, as on the judge sites; the check adds only the package clause and the node types.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { compileBatch } from "../batch.ts";
import { prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { parseDiagnostics, Sources } from "../results.ts";
import type { CodeText } from "../texts.ts";

const ERROR = /^(?<file>\.?\/?[^:\s][^:]*\.go):(?<line>\d+)(?::\d+)?: (?<message>.*)$/;
export const MODULE = "check";

export function goEnv(work: string): NodeJS.ProcessEnv {
  return {
    ...process.env,
    GOCACHE: path.join(work, "cache"),
    GOPATH: path.join(work, "gopath"),
    GOFLAGS: "-mod=mod",
    GOTOOLCHAIN: "local",
    GOPROXY: "off",
    GO111MODULE: "on",
    GOTELEMETRY: "off",
  };
}

/** Writes one package per text; `extra` is appended to each text's file (the driver's entry point). */
export function writeGo(texts: readonly CodeText[], root: string, extra: (t: CodeText) => string = () => ""): Sources {
  const nodes = prelude("go-nodes.go");
  const sources = new Sources();
  writeFileSync(path.join(root, "go.mod"), `module ${MODULE}\n\ngo 1.21\n`);
  for (const text of texts) {
    const pkg = unitName(text);
    const dir = path.join(root, pkg);
    mkdirSync(dir, { recursive: true });
    const file = path.join(dir, "text.go");
    writeFileSync(file, `package ${pkg}\n${text.code}\n${extra(text)}`);
    writeFileSync(path.join(dir, "nodes.go"), `package ${pkg}\n\n${nodes}`);
    sources.add(file, text, 1);
    sources.add(path.join(dir, "nodes.go"), text, 0);
  }
  return sources;
}

export async function compileGo(texts: readonly CodeText[], ctx: Context, extra?: (t: CodeText) => string): Promise<CodeText[]> {
  const root = path.join(ctx.work, "src");
  mkdirSync(root, { recursive: true });
  const sources = writeGo(texts, root, extra);
  return compileBatch(texts, async (batch) => {
    const r = await run(ctx.tools.go!, ["build", ...batch.map((t) => `./${unitName(t)}`)], { cwd: root, env: goEnv(ctx.work) });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: parseDiagnostics(output, ERROR), output };
  }, (d) => sources.locate(d.file, d.line, root), ctx.results);
}

export const go: LanguageCheck = {
  lang: "go",
  runs: false,
  missing: (tools) => (!tools.go ? "go 1.21 or newer (golang-1.23-go from bookworm-backports)" : null),
  async check(problems, ctx) {
    await compileGo(textsOf(problems), ctx);
  },
};
