// Java: one javac for every text, each text in a package of its own with the prelude's imports and nodes.
import { mkdirSync } from "node:fs";
import path from "node:path";
import { prelude, textsOf, unitName, type Context, type LanguageCheck } from "../lang.ts";
import { compilePackaged } from "../packaged.ts";
import { runJvm } from "./jvm.ts";

const PUBLIC_TYPE = /^\s*public\s+(?:(?:final|abstract|static)\s+)*(?:class|interface|enum|record)\s+([A-Za-z_]\w*)/m;

export const java: LanguageCheck = {
  lang: "java",
  runs: true,
  missing: (tools) => (!tools.javac || !tools.java ? "javac (openjdk-17-jdk-headless)" : null),
  async check(problems, ctx: Context) {
    const classes = path.join(ctx.work, "classes");
    mkdirSync(classes, { recursive: true });
    const compiled = await compilePackaged(textsOf(problems), ctx, {
      // A public class must live in a file of its name.
      file: (t) => `${PUBLIC_TYPE.exec(t.code)?.[1] ?? "Solution"}.java`,
      head: (t) => `package ${unitName(t)};\n${prelude("java.java")}`,
      nodes: (t) => `package ${unitName(t)};\n${prelude("java-nodes.java")}`,
      extension: "java",
    }, {
      cmd: ctx.tools.javac!,
      args: (list) => ["-d", classes, "-encoding", "UTF-8", "-nowarn", "-Xmaxerrs", "100000", "-J-XX:+UseSerialGC", "-J-Xss16m", `@${list}`],
      error: /^(?<file>[^:\s][^:]*\.java):(?<line>\d+): error: (?<message>.*)$/,
    });
    if (ctx.run) await runJvm(problems, compiled, ctx, [classes]);
  },
};
