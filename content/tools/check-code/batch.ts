// Compiling many texts in one compiler process. Most compilers stop before their later phases when any file
// has an early error, which would hide the errors of other texts, so the failing texts are taken out and the
// rest compiled again until the batch is clean.
import type { Diagnostic, Results } from "./results.ts";
import type { CodeText } from "./texts.ts";

export interface BatchOutcome {
  ok: boolean;
  diagnostics: Diagnostic[];
  /** The whole output, shown when no error can be tied to a text. */
  output: string;
}

export type Locate = (d: Diagnostic) => { text: CodeText; line: number | undefined } | null;

const MAX_ROUNDS = 6;
const MAX_MESSAGES = 5;

/**
 * Compiles `texts` with `compile` (called again with fewer texts after failures) and returns the texts of the
 * last clean compilation, whose output the caller may then use.
 */
export async function compileBatch(
  texts: readonly CodeText[],
  compile: (texts: readonly CodeText[]) => Promise<BatchOutcome>,
  locate: Locate,
  results: Results,
): Promise<CodeText[]> {
  let remaining = [...texts];
  for (let round = 0; round < MAX_ROUNDS; round++) {
    if (!remaining.length) return [];
    const outcome = await compile(remaining);
    if (outcome.ok) {
      results.compiled(remaining);
      return remaining;
    }
    const failed = new Set<number>();
    const counts = new Map<number, number>();
    for (const d of outcome.diagnostics) {
      const at = locate(d);
      if (!at || !remaining.some((t) => t.id === at.text.id)) continue;
      failed.add(at.text.id);
      const n = counts.get(at.text.id) ?? 0;
      counts.set(at.text.id, n + 1);
      if (n < MAX_MESSAGES) results.compileError(at.text, at.line, d.message);
    }
    if (failed.size === 0) {
      // Nothing to tie the failure to: every text of the batch fails with the compiler's own words.
      const message = summarise(outcome.output);
      for (const t of remaining) results.compileError(t, undefined, message);
      return [];
    }
    remaining = remaining.filter((t) => !failed.has(t.id));
  }
  for (const t of remaining) results.compileError(t, undefined, "still not compiled after taking out the failing texts several times");
  return [];
}

export function summarise(output: string): string {
  const lines = output.split("\n").map((l) => l.trimEnd()).filter((l) => l.trim() !== "");
  return lines.slice(0, 12).join("\n    ") || "the compiler failed without a message";
}
