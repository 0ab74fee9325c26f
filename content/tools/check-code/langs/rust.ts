// Rust: one crate for every text, a module per text that sees the prelude through a glob import (so a text
// may still write its own `use std::rc::Rc;`) and declares `pub struct Solution;`.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { compileBatch } from "../batch.ts";
import { prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { Sources, type Diagnostic } from "../results.ts";
import type { CodeText } from "../texts.ts";

const MODULE_HEAD = "use crate::prelude::*;\npub struct Solution;\n";

export function crateRoot(texts: readonly CodeText[], tail = ""): string {
  const mods = texts.map((t) => `#[path = "${unitName(t)}.rs"]\npub mod ${unitName(t)};`).join("\n");
  return `#![allow(warnings)]\npub mod prelude {\n${prelude("rust.rs")}}\npub use prelude::{ListNode, TreeNode};\n${mods}\n${tail}`;
}

export function writeRust(texts: readonly CodeText[], work: string): Sources {
  const sources = new Sources();
  for (const text of texts) {
    const file = path.join(work, `${unitName(text)}.rs`);
    writeFileSync(file, `${MODULE_HEAD}${text.code}\n`);
    sources.add(file, text, 2);
  }
  return sources;
}

/** rustc's JSON diagnostics: the errors, each at its primary place. */
export function rustDiagnostics(output: string): Diagnostic[] {
  const found: Diagnostic[] = [];
  for (const line of output.split("\n")) {
    if (!line.startsWith("{")) continue;
    let d: { level?: string; message?: string; spans?: { file_name: string; line_start: number; is_primary: boolean }[] };
    try {
      d = JSON.parse(line);
    } catch {
      continue;
    }
    if (d.level !== "error") continue;
    const span = d.spans?.find((s) => s.is_primary) ?? d.spans?.[0];
    found.push({ file: span?.file_name ?? "", line: span?.line_start ?? 0, message: d.message ?? "" });
  }
  return found;
}

export async function compileRust(texts: readonly CodeText[], ctx: Context, build: { tail?: string; args: string[] }): Promise<CodeText[]> {
  const sources = writeRust(texts, ctx.work);
  return compileBatch(texts, async (batch) => {
    const root = path.join(ctx.work, "main.rs");
    writeFileSync(root, crateRoot(batch, build.tail));
    const r = await run(ctx.tools.rustc!, ["--edition", "2021", "--error-format=json", ...build.args, root], { cwd: ctx.work });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: rustDiagnostics(output), output: output.split("\n").filter((l) => !l.startsWith("{")).join("\n") || rustDiagnostics(output).map((d) => d.message).join("\n") };
  }, (d) => sources.locate(d.file, d.line, ctx.work), ctx.results);
}

export const rust: LanguageCheck = {
  lang: "rust",
  runs: false,
  missing: (tools) => (!tools.rustc ? "rustc 1.80 or newer (rustc-web)" : null),
  async check(problems, ctx) {
    await compileRust(textsOf(problems), ctx, { args: ["--crate-type", "lib", "--emit=metadata", "-o", path.join(ctx.work, "libtexts.rmeta")] });
  },
};
