// Child process of the Python check: compiles each text with the workspace's interpreter (and its prelude)
// and writes, for each text with a syntax error, {id, line, message}. Input on stdin: [{id, code}].
import { nodePython } from "../../../../site/runner/node-host.ts";

const COMPILE = String.raw`
def _check_compile(source):
    try:
        compile(source, "<text>", "exec")
        return ""
    except SyntaxError as e:
        return f"{e.lineno or 0}\t{type(e).__name__}: {e.msg}"
_check_compile
`;

const chunks: Buffer[] = [];
for await (const chunk of process.stdin) chunks.push(chunk as Buffer);
const texts = JSON.parse(Buffer.concat(chunks).toString("utf8")) as { id: number; code: string }[];
const py = await nodePython()();
const check = py.runPython(COMPILE) as (source: string) => string;
const failures: { id: number; line?: number; message: string }[] = [];
for (const { id, code } of texts) {
  const problem = String(check(code));
  if (problem === "") continue;
  const [line, message] = problem.split("\t");
  failures.push({ id, line: Number(line) || undefined, message });
}
process.stdout.write(JSON.stringify(failures), () => process.exit(0));
