// Kotlin: one kotlinc for every text, each text in a package of its own with the prelude's imports and nodes.
import path from "node:path";
import { prelude, textsOf, unitName, type LanguageCheck } from "../lang.ts";
import { compilePackaged } from "../packaged.ts";
import { runJvm } from "./jvm.ts";

export const kotlin: LanguageCheck = {
  lang: "kotlin",
  runs: true,
  missing: (tools) => (!tools.java || !tools.javac ? "java (openjdk-17-jdk-headless)" : !tools.kotlinc || !tools.kotlinStdlib ? "kotlinc (npm ci installs kotlin-compiler)" : null),
  async check(problems, ctx) {
    const classes = path.join(ctx.work, "classes");
    const compiled = await compilePackaged(textsOf(problems), ctx, {
      file: () => "Text.kt",
      head: (t) => `package ${unitName(t)}\n${prelude("kotlin.kt")}`,
      nodes: (t) => `package ${unitName(t)}\n${prelude("kotlin-nodes.kt")}`,
      extension: "kt",
    }, {
      cmd: ctx.tools.kotlinc!,
      args: (list) => ["-nowarn", "-d", classes, `@${list}`],
      // Giving JAVA_OPTS also drops the script's own small heap limit.
      env: { ...process.env, JAVA_OPTS: "-Xss16m -XX:+UseSerialGC -XX:TieredStopAtLevel=1" },
      error: /^(?<file>[^:\s][^:]*\.kt):(?<line>\d+):\d+: error: (?<message>.*)$/,
    });
    if (ctx.run) await runJvm(problems, compiled, ctx, [classes, ctx.tools.kotlinStdlib!]);
  },
};
