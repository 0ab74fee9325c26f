// The language checks, in the solution languages' order.
import type { LanguageCheck } from "../lang.ts";
import { c } from "./c.ts";
import { cpp } from "./cpp.ts";
import { csharp } from "./csharp.ts";
import { go } from "./go.ts";
import { java } from "./java.ts";
import { javascript } from "./javascript.ts";
import { kotlin } from "./kotlin.ts";
import { python } from "./python.ts";
import { ruby } from "./ruby.ts";
import { rust } from "./rust.ts";
import { scala } from "./scala.ts";
import { dart, swift } from "./tree-sitter.ts";
import { typescript } from "./typescript.ts";

export const LANGUAGE_CHECKS: readonly LanguageCheck[] = [python, java, cpp, javascript, typescript, csharp, go, kotlin, swift, rust, c, ruby, scala, dart];
