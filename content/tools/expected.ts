// Writes each case's expected value from the Python reference solution, then checks the JavaScript one. For a
// design problem it writes the expected value of every call of every example in examples.json.
// Usage: npm run content:expected -- <slug> [<slug> ...]
import { readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { callFailures, formatExamples, formatRunnable, loadProblem, matches, runJavaScript, runJavaScriptCalls, runPython, runPythonCalls } from "./reference.ts";

let failed = false;
for (const slug of process.argv.slice(2)) {
  const { dir, runnable, design, python, javascript } = await loadProblem(slug);
  if (!python || !javascript) { console.error(`${slug}: needs solutions/python.py and solutions/javascript.js`); failed = true; continue; }
  if (design) {
    const py = await runPythonCalls(python, design);
    const bad = py.findIndex((o) => o.error !== undefined);
    if (bad >= 0) { console.error(`${slug}: Python failed in example ${bad + 1}, call ${py[bad].actual.length + 1}: ${py[bad].error}`); failed = true; continue; }
    const file = path.join(dir, "examples.json");
    const source = JSON.parse(await readFile(file, "utf8"));
    source.examples = source.examples.map((e: { calls: unknown; why: string }, i: number) => ({ calls: e.calls, expected: py[i].actual, why: e.why }));
    await writeFile(file, formatExamples(source));
    for (const line of callFailures(runJavaScriptCalls(javascript, source), source)) {
      console.error(`${slug}: JavaScript disagrees: ${line}`);
      failed = true;
    }
    console.log(`${slug}: ${py.map((o) => JSON.stringify(o.actual)).join(" | ")}`);
    continue;
  }
  if (!runnable) { console.error(`${slug}: neither runnable.json nor examples.json`); failed = true; continue; }
  const py = await runPython(python, runnable);
  const bad = py.findIndex((o) => o.error !== undefined);
  if (bad >= 0) { console.error(`${slug}: Python failed on case ${bad + 1}: ${py[bad].error}`); failed = true; continue; }
  const file = path.join(dir, "runnable.json");
  const source = JSON.parse(await readFile(file, "utf8"));
  source.cases = source.cases.map((c: { args: unknown; why: string }, i: number) => ({ args: c.args, expected: py[i].actual, why: c.why }));
  await writeFile(file, formatRunnable(source));
  const js = await runJavaScript(javascript, source);
  js.forEach((o, i) => {
    if (o.error !== undefined || !matches(o.actual, py[i].actual, runnable.compare)) {
      console.error(`${slug}: JavaScript disagrees on case ${i + 1}: ${o.error ?? JSON.stringify(o.actual)} vs ${JSON.stringify(py[i].actual)}`);
      failed = true;
    }
  });
  console.log(`${slug}: ${py.map((o) => JSON.stringify(o.actual)).join(" | ")}`);
}
process.exit(failed ? 1 : 0);
