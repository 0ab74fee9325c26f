// Runs both reference solutions of every runnable problem against its stored cases, and of every design
// problem against its examples (or of the slugs given).
import { checkProblem, designSlugs, runnableSlugs } from "./reference.ts";

const runnable = await runnableSlugs();
const design = await designSlugs();
const slugs = process.argv.length > 2 ? process.argv.slice(2) : [...runnable, ...design].sort();
let count = 0;
for (const slug of slugs) {
  const found = await checkProblem(slug);
  for (const line of found) console.error(line);
  count += found.length;
}
const kinds = process.argv.length > 2 ? `${slugs.length} problems` : `${runnable.length} runnable and ${design.length} design problems`;
console.log(`reference solutions: ${kinds} checked in Python and JavaScript, ${count} failure(s)`);
process.exit(count ? 1 : 0);
