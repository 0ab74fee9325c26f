// Scala: one scalac for every text, each text in a package of its own with the prelude's import and nodes.
import { mkdirSync } from "node:fs";
import path from "node:path";
import { prelude, textsOf, unitName, type LanguageCheck } from "../lang.ts";
import { compilePackaged } from "../packaged.ts";
import { runJvm } from "./jvm.ts";

export const scala: LanguageCheck = {
  lang: "scala",
  runs: true,
  missing: (tools) => (!tools.java || !tools.javac ? "java (openjdk-17-jdk-headless)" : !tools.scalac || !tools.scalaLibrary ? "scalac (scala)" : null),
  async check(problems, ctx) {
    const classes = path.join(ctx.work, "classes");
    mkdirSync(classes, { recursive: true });
    const compiled = await compilePackaged(textsOf(problems), ctx, {
      file: () => "Text.scala",
      head: (t) => `package ${unitName(t)}\n${prelude("scala.scala")}`,
      nodes: (t) => `package ${unitName(t)}\n${prelude("scala-nodes.scala")}`,
      extension: "scala",
    }, {
      cmd: ctx.tools.scalac!,
      args: (list) => ["-nowarn", "-d", classes, `@${list}`],
      env: { ...process.env, JAVA_OPTS: "-Xss16m -Xmx2g -XX:+UseSerialGC" },
      error: /^(?<file>[^:\s][^:]*\.scala):(?<line>\d+): error: (?<message>.*)$/,
    });
    if (ctx.run) await runJvm(problems, compiled, ctx, [classes, ctx.tools.scalaLibrary!]);
  },
};
