// Runs both reference solutions of every runnable problem (or the slugs given) against the stored cases.
import { loadProblem, matches, runJavaScript, runnableSlugs, runPython, type Outcome, type RunnableSource } from "./reference.ts";

function problems(outcomes: Outcome[], r: RunnableSource): string[] {
  return outcomes.flatMap((o, i) =>
    o.error !== undefined ? [`case ${i + 1}: ${o.error}`]
    : !("expected" in r.cases[i]) ? [`case ${i + 1}: no expected value`]
    : !matches(o.actual, r.cases[i].expected, r.compare) ? [`case ${i + 1}: got ${JSON.stringify(o.actual)}, expected ${JSON.stringify(r.cases[i].expected)}`]
    : []);
}

const slugs = process.argv.length > 2 ? process.argv.slice(2) : await runnableSlugs();
let failures = 0;
for (const slug of slugs) {
  const { runnable, python, javascript } = await loadProblem(slug);
  for (const [lang, code, run] of [["python", python, runPython], ["javascript", javascript, runJavaScript]] as const) {
    if (!code) { console.error(`${slug} (${lang}): reference solution missing`); failures++; continue; }
    let found: string[];
    try { found = problems(await run(code, runnable), runnable); } catch (e) { found = [String(e)]; }
    for (const f of found) console.error(`${slug} (${lang}): ${f}`);
    failures += found.length;
  }
}
console.log(`reference solutions: ${slugs.length} runnable problems checked in Python and JavaScript, ${failures} failure(s)`);
process.exit(failures ? 1 : 0);
