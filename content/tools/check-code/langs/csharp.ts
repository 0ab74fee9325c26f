// C#: one mcs for every text, each text in a namespace of its own with the prelude's usings and nodes; when
// texts run, the driver is compiled into the same program.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { callsJson, callsOf, pascalCase, runCalls } from "../calls.ts";
import { prelude, textsOf, unitName, type LanguageCheck } from "../lang.ts";
import { compilePackaged } from "../packaged.ts";
import type { CodeText } from "../texts.ts";

const DRIVER = fileURLToPath(new URL("../drivers/CheckDriver.cs", import.meta.url));

function namespaceOf(text: CodeText): string {
  return unitName(text).toUpperCase();
}

export const csharp: LanguageCheck = {
  lang: "csharp",
  runs: true,
  missing: (tools) => (!tools.mcs || !tools.mono ? "mcs and mono (mono-mcs, mono-runtime)" : null),
  async check(problems, ctx) {
    const out = path.join(ctx.work, ctx.run ? "check.exe" : "texts.dll");
    const target = ctx.run ? ["-target:exe", "-main:CheckRun.CheckDriver"] : ["-target:library"];
    const compiled = await compilePackaged(textsOf(problems), ctx, {
      file: () => "Text.cs",
      head: (t) => `${prelude("csharp.cs")}namespace ${namespaceOf(t)} {\n`,
      tail: "}\n",
      nodes: (t) => `namespace ${namespaceOf(t)} {\n${prelude("csharp-nodes.cs")}}\n`,
      extension: "cs",
    }, {
      cmd: ctx.tools.mcs!,
      args: (list) => ["-nologo", "-warn:0", `-out:${out}`, "-r:System.Numerics", ...target, `@${list}`],
      error: /^(?<file>[^(\s][^(]*\.cs)\((?<line>\d+),\d+\): error (?<message>.*)$/,
      extra: ctx.run ? [DRIVER] : [],
      quote: (f) => `"${f}"`,
    });
    if (!ctx.run) return;
    await runCalls(callsOf(problems, compiled), ctx, "csharp", (part) => callsJson(part, namespaceOf, pascalCase), (file, start) => ({ cmd: ctx.tools.mono!, args: [out, file, String(start)] }), 2000);
  },
};
