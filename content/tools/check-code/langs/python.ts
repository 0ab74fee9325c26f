// Python: compiled by the workspace's own interpreter (the runtime in node_modules) with its prelude, so a
// text is judged by the Python a learner's code runs on; runnable texts then go through its case runner.
import { fileURLToPath } from "node:url";
import { checkInChild } from "../child-check.ts";
import { textsOf, type LanguageCheck } from "../lang.ts";
import { runReference } from "./reference-run.ts";

const CHILD = fileURLToPath(new URL("../drivers/compile-python.ts", import.meta.url));

export const python: LanguageCheck = {
  lang: "python",
  runs: true,
  missing: () => null,
  async check(problems, ctx) {
    const compiled = await checkInChild([CHILD], textsOf(problems), ctx.results);
    if (ctx.run) await runReference("python", problems, compiled, ctx);
  },
};
