// Go: one module with a package per text, built together by one go build. Texts write their own import
// lines, as on the judge sites; the check adds only the package clause and the node types.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { callsJson, callsOf, runCalls } from "../calls.ts";
import { compileBatch } from "../batch.ts";
import { prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { parseDiagnostics, Sources } from "../results.ts";
import type { CodeText } from "../texts.ts";

const ERROR = /^(?<file>\.?\/?[^:\s][^:]*\.go):(?<line>\d+)(?::\d+)?: (?<message>.*)$/;
export const MODULE = "check";

// Go's own build cache (GOCACHE, by default in the user's cache folder) is kept: after the first run the
// standard library is not compiled again, which makes a writer's check of one problem quick.
export function goEnv(work: string): NodeJS.ProcessEnv {
  return {
    ...process.env,
    GOPATH: process.env.GOPATH ?? path.join(work, "gopath"),
    ...(!process.env.GOCACHE && !process.env.XDG_CACHE_HOME && !process.env.HOME ? { GOCACHE: path.join(work, "cache") } : {}),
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

const DRIVER = fileURLToPath(new URL("../drivers/check-driver.go", import.meta.url));
const ENTRY = "CheckEntry";

export const go: LanguageCheck = {
  lang: "go",
  runs: true,
  missing: (tools) => (!tools.go ? "go 1.21 or newer (golang-1.23-go from bookworm-backports)" : null),
  async check(problems, ctx) {
    const fnOf = new Map(problems.flatMap((p) => p.texts.map((t) => [t.id, ctx.run ? p.runnable?.fn.name : undefined] as const)));
    // The driver reaches each text's (unexported) function through an exported name beside it.
    const compiled = await compileGo(textsOf(problems), ctx, (t) => (fnOf.get(t.id) ? `\nvar ${ENTRY} = ${fnOf.get(t.id)}\n` : ""));
    const calls = callsOf(problems, compiled);
    if (!ctx.run || calls.length === 0) return;
    const root = path.join(ctx.work, "src");
    const units = [...new Set(calls.map((c) => unitName(c.text)))];
    const source = readFileSync(DRIVER, "utf8")
      .replace("\t//IMPORTS", units.map((u) => `\t${u} "${MODULE}/${u}"`).join("\n"))
      .replace("\t//ENTRIES", units.map((u) => `\t"${u}": ${u}.${ENTRY},`).join("\n"));
    mkdirSync(path.join(root, "checkmain"), { recursive: true });
    writeFileSync(path.join(root, "checkmain", "main.go"), source);
    const exe = path.join(ctx.work, "driver");
    const r = await run(ctx.tools.go!, ["build", "-o", exe, "./checkmain"], { cwd: root, env: goEnv(ctx.work) });
    if (r.code !== 0) throw new Error(`the Go driver does not build: ${r.stdout}${r.stderr}`);
    await runCalls(calls, ctx, "go", (part) => callsJson(part, unitName, (n) => n), (file, start) => ({ cmd: exe, args: [file, String(start)] }), 3000);
  },
};
