// Runs both reference solutions of every runnable problem (or the slugs given) against the stored cases.
import { checkProblem, runnableSlugs } from "./reference.ts";

const slugs = process.argv.length > 2 ? process.argv.slice(2) : await runnableSlugs();
let count = 0;
for (const slug of slugs) {
  const found = await checkProblem(slug);
  for (const line of found) console.error(line);
  count += found.length;
}
console.log(`reference solutions: ${slugs.length} runnable problems checked in Python and JavaScript, ${count} failure(s)`);
process.exit(count ? 1 : 0);
