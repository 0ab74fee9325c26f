// Rust: one crate for every text, a module per text that sees the prelude through a glob import (so a text
// may still write its own `use std::rc::Rc;`) and declares `pub struct Solution;`.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { callsJson, callsOf, runCalls, snakeCase, type Call } from "../calls.ts";
import { compileBatch } from "../batch.ts";
import { prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { run } from "../proc.ts";
import { Sources, type Diagnostic } from "../results.ts";
import type { CodeText } from "../texts.ts";

const MODULE_HEAD = "use crate::prelude::*;\npub struct Solution;\n";

export function crateRoot(texts: readonly CodeText[]): string {
  const mods = texts.map((t) => `#[path = "${unitName(t)}.rs"]\npub mod ${unitName(t)};`).join("\n");
  return `#![allow(warnings)]\npub mod prelude {\n${prelude("rust.rs")}}\npub use prelude::{ListNode, TreeNode};\nuse prelude::*;\n${mods}\n`;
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

export async function compileRust(texts: readonly CodeText[], ctx: Context, build: { tail?: (texts: readonly CodeText[]) => { code: string; lines: Map<number, CodeText> }; args: string[] }): Promise<CodeText[]> {
  const sources = writeRust(texts, ctx.work);
  const root = path.join(ctx.work, "main.rs");
  let tailLines = new Map<number, CodeText>();
  return compileBatch(texts, async (batch) => {
    const head = crateRoot(batch);
    const tail = build.tail?.(batch);
    const offset = head.split("\n").length - 1;
    tailLines = new Map([...(tail?.lines ?? [])].map(([line, t]) => [line + offset, t]));
    writeFileSync(root, head + (tail?.code ?? ""));
    const r = await run(ctx.tools.rustc!, ["--edition", "2021", "--error-format=json", ...build.args, root], { cwd: ctx.work });
    const output = r.stdout + r.stderr;
    return { ok: r.code === 0, diagnostics: rustDiagnostics(output), output: output.split("\n").filter((l) => !l.startsWith("{")).join("\n") || rustDiagnostics(output).map((d) => d.message).join("\n") };
  }, (d) => {
    // An error in the driver's call of a text (no such method, a parameter type it cannot build) is the text's.
    const called = path.resolve(ctx.work, d.file) === root ? tailLines.get(d.line) : undefined;
    return called ? { text: called, line: undefined } : sources.locate(d.file, d.line, ctx.work);
  }, ctx.results);
}

const DRIVER = fileURLToPath(new URL("../drivers/check-driver.rs", import.meta.url));

/** The parameter types of `fn name(...)` in a text, or null when the text has no such function. */
export function rustParamTypes(code: string, name: string): string[] | null {
  const head = new RegExp(`\\bfn\\s+${name}\\s*(?:<[^(]*>\\s*)?\\(`).exec(code);
  if (!head) return null;
  const params: string[] = [];
  let depth = 0;
  let current = "";
  for (let i = head.index + head[0].length; i < code.length; i++) {
    const ch = code[i];
    if (ch === "-" && code[i + 1] === ">") {
      current += "->";
      i++;
      continue;
    }
    if (depth === 0 && (ch === ")" || ch === ",")) {
      if (current.trim()) params.push(current.trim());
      current = "";
      if (ch === ")") break;
      continue;
    }
    if ("(<[".includes(ch)) depth++;
    else if (")>]".includes(ch)) depth--;
    current += ch;
  }
  // `nums: &mut Vec<i32>` -> `&mut Vec<i32>`; a `self` receiver is no argument.
  return params.filter((p) => !/^&?\s*(?:mut\s+)?self$/.test(p)).map((p) => p.slice(p.indexOf(":") + 1).trim());
}

/**
 * The driver's expression for argument `k` of a parameter of type `type`: the value itself, or a reference
 * to a value the driver owns, as the judge sites' `&mut Vec<i32>`, `&[i32]` or `&str` parameters take it.
 */
function rustArgument(type: string | undefined, k: number): string {
  const read = (as: string) => `${as}::from_json(&a[${k}])?`;
  const ref = /^&\s*(?:'\w+\s+)?(mut\s+)?([^]*)$/.exec(type ?? "");
  if (!ref) return read("FromJson");
  const [, mut, target] = ref;
  // A slice or a str has no FromJson of its own: the driver builds the Vec or String that derefs to it.
  const owned = target === "str" ? "<String as FromJson>" : /^\[[^]*\]$/.test(target) ? "<Vec<_> as FromJson>" : "FromJson";
  return `&${mut ? "mut " : ""}${read(owned)}`;
}

/** The driver and its table: one match arm per text, each on a line of its own. */
function driverTail(calls: readonly Call[]): (texts: readonly CodeText[]) => { code: string; lines: Map<number, CodeText> } {
  return (texts) => {
    const ids = new Set(texts.map((t) => t.id));
    const seen = new Map<number, Call>();
    for (const c of calls) if (ids.has(c.text.id) && !seen.has(c.text.id)) seen.set(c.text.id, c);
    const driver = readFileSync(DRIVER, "utf8");
    const lines = new Map<number, CodeText>();
    const arms: string[] = [];
    // The driver's lines, a blank line, the function's head and `match unit {`, then the arms.
    let line = driver.split("\n").length + 3;
    for (const c of seen.values()) {
      const fn = c.problem.runnable!.fn;
      const types = rustParamTypes(c.text.code, snakeCase(fn.name));
      const args = fn.params.map((_, k) => rustArgument(types?.[k], k)).join(", ");
      arms.push(`        "${unitName(c.text)}" => Ok(crate::${unitName(c.text)}::Solution::${snakeCase(fn.name)}(${args}).to_json()),`);
      lines.set(line++, c.text);
    }
    const code = `${driver}\nfn dispatch(unit: &str, a: &[Json]) -> Result<String, String> {\n    match unit {\n${arms.join("\n")}\n        _ => Err(format!("no text {}", unit)),\n    }\n}\n`;
    return { code, lines };
  };
}

export const rust: LanguageCheck = {
  lang: "rust",
  runs: true,
  missing: (tools) => (!tools.rustc ? "rustc 1.80 or newer (rustc-web)" : null),
  async check(problems, ctx) {
    const texts = textsOf(problems);
    if (!ctx.run) {
      await compileRust(texts, ctx, { args: ["--crate-type", "lib", "--emit=metadata", "-o", path.join(ctx.work, "libtexts.rmeta")] });
      return;
    }
    const all = callsOf(problems, texts);
    const exe = path.join(ctx.work, "driver");
    const compiled = await compileRust(texts, ctx, { tail: driverTail(all), args: ["-C", "opt-level=0", "-C", "debuginfo=0", "-o", exe] });
    const calls = callsOf(problems, compiled);
    await runCalls(calls, ctx, "rust", (part) => callsJson(part, unitName, snakeCase), (file, start) => ({ cmd: exe, args: [file, String(start)] }), 3000);
  },
};
