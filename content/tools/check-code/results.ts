// What the check found for each text, and how compiler messages about generated files find their way back
// to the content file and line they came from.
import path from "node:path";
import type { CodeText } from "./texts.ts";

export interface TextResult {
  text: CodeText;
  /** Parsed or compiled without error. */
  compiled: boolean;
  /** Run against the cases (runnable problems in languages that run here). */
  ran: boolean;
  /** Every case gave the expected answer. */
  passed: boolean;
  failures: string[];
}

export class Results {
  readonly byId = new Map<number, TextResult>();

  constructor(texts: readonly CodeText[]) {
    for (const text of texts) this.byId.set(text.id, { text, compiled: false, ran: false, passed: false, failures: [] });
  }

  /** Parsed or compiled without error. */
  compiled(texts: readonly CodeText[]): void {
    for (const t of texts) this.get(t).compiled = true;
  }

  get(text: CodeText): TextResult {
    return this.byId.get(text.id)!;
  }

  /** A compile or parse error; `line` counts from the text's own first line (1). */
  compileError(text: CodeText, line: number | undefined, message: string): void {
    const r = this.get(text);
    r.compiled = false;
    const failure = `${where(text, line)}: ${message.trim()}`;
    if (!r.failures.includes(failure)) r.failures.push(failure);
  }

  /** The text was run: `problems` holds one line per failed case (or a whole-run failure). */
  ran(text: CodeText, problems: readonly string[]): void {
    const r = this.get(text);
    r.ran = true;
    r.passed = problems.length === 0;
    for (const p of problems) r.failures.push(`${where(text, undefined)}: ${p}`);
  }

  all(): TextResult[] {
    return [...this.byId.values()];
  }
}

/** "file:line" with the line inside the content file; an unknown line names the text's first line. */
export function where(text: CodeText, line: number | undefined): string {
  const at = line === undefined ? text.line : text.line + Math.max(0, line - 1);
  const tag = text.approach !== null ? ` (approach ${text.approach}, ${text.lang})` : "";
  return `${text.file}:${at}${tag}`;
}

/**
 * Generated files and the texts they hold. `offset` is the number of generated lines before the text's first
 * line, so generated line `offset + 1` is the text's line 1.
 */
export class Sources {
  private readonly files = new Map<string, { text: CodeText; offset: number }>();

  add(file: string, text: CodeText, offset: number): void {
    this.files.set(path.resolve(file), { text, offset });
  }

  /** The text and its own line for a reported place, or null when the place is not inside a text. */
  locate(file: string, line: number, cwd = process.cwd()): { text: CodeText; line: number | undefined } | null {
    const found = this.files.get(path.resolve(cwd, file.replace(/^file:\/\//, "")));
    if (!found) return null;
    const own = line - found.offset;
    // A line of the generated wrapping (a package line, the node classes) is reported at the text's start.
    return { text: found.text, line: own >= 1 ? own : undefined };
  }
}

/** Texts placed with line directives (C, C++): the content file and line name the text directly. */
export function locateInContent(texts: readonly CodeText[], file: string, line: number): { text: CodeText; line: number | undefined } | null {
  for (const t of texts) {
    const lines = t.code.split("\n").length;
    if (path.resolve(t.file) === path.resolve(file) && line >= t.line && line < t.line + lines) return { text: t, line: line - t.line + 1 };
  }
  return null;
}

export interface Diagnostic { file: string; line: number; message: string }

/** Compiler output lines of the shape "file:line[:col]: error: message" (or "file(line,col): error ..."). */
export function parseDiagnostics(output: string, pattern: RegExp): Diagnostic[] {
  const found: Diagnostic[] = [];
  for (const line of output.split("\n")) {
    const m = pattern.exec(line);
    if (m?.groups) found.push({ file: m.groups.file, line: Number(m.groups.line), message: m.groups.message });
  }
  return found;
}

