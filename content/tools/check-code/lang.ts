// What each language's check gets and does.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import type { LanguageId } from "../../../site/catalogue/languages.ts";
import type { Results } from "./results.ts";
import type { CodeText, ProblemTexts } from "./texts.ts";
import type { Toolchains } from "./toolchains.ts";

export interface Context {
  /** A fresh folder of this language's own. */
  work: string;
  results: Results;
  /** Also run the texts of runnable problems against their cases. */
  run: boolean;
  tools: Toolchains;
}

export interface LanguageCheck {
  lang: LanguageId;
  /** Null when the toolchain is here, else what is missing. */
  missing(tools: Toolchains): string | null;
  /** `problems` hold only this language's texts. */
  check(problems: readonly ProblemTexts[], ctx: Context): Promise<void>;
  /** Whether runnable texts of this language are run, not only compiled. */
  runs: boolean;
}

export const PRELUDE_DIR = fileURLToPath(new URL("./preludes/", import.meta.url));

export function prelude(name: string): string {
  return readFileSync(path.join(PRELUDE_DIR, name), "utf8");
}

export function lineCount(text: string): number {
  return text.endsWith("\n") ? text.split("\n").length - 1 : text.split("\n").length;
}

export function textsOf(problems: readonly ProblemTexts[]): CodeText[] {
  return problems.flatMap((p) => p.texts);
}

/** The generated name of a text's own package, module or namespace. */
export function unitName(text: CodeText): string {
  return `t${text.id}`;
}
