// Swift and Dart have no compiler on this platform: their texts are parsed with tree-sitter grammars, and a
// text whose tree holds an ERROR or MISSING node fails.
import { fileURLToPath } from "node:url";
import type { LanguageId } from "../../../../site/catalogue/languages.ts";
import { checkInChild } from "../child-check.ts";
import { textsOf, type LanguageCheck } from "../lang.ts";

const CHILD = fileURLToPath(new URL("./tree-sitter-parse.ts", import.meta.url));

function parsed(lang: LanguageId, grammar: string): LanguageCheck {
  return {
    lang,
    runs: false,
    missing: () => null,
    async check(problems, ctx) {
      await checkInChild(["--liftoff-only", CHILD], textsOf(problems), ctx.results, (texts) => ({ grammar, texts }));
    },
  };
}

export const swift = parsed("swift", "swift");
export const dart = parsed("dart", "dart");
