// Prints what the whole code check costs at full size: candy's explanation (its two approaches, and every
// second problem a third) copied to 420 made-up problems, each with Python, JavaScript, C, Ruby, Scala and
// Dart solutions, about 13,000 texts in all. Measure CI's two cores with:
//   taskset -c 0,1 npm run bench:check-code [-- <problems> [<language>,...]]
// Go's build cache is pointed at an empty folder, as on a fresh machine.
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import path from "node:path";
import { checkCode, failuresOf, formatTable } from "../content/tools/check-code/check.ts";
import type { LanguageId } from "../site/catalogue/languages.ts";

const count = Number(process.argv[2] ?? 420);
const languages = process.argv[3]?.split(",") as LanguageId[] | undefined;
const candy = path.resolve("content/problems/candy");
const explanation = readFileSync(path.join(candy, "explanation.md"), "utf8");
// A third approach: the second one again, under its own heading.
const second = explanation.slice(explanation.indexOf("## 2. "), explanation.indexOf("## Common Pitfalls"));
const three = explanation.replace("## Common Pitfalls", `${second.replace("## 2. ", "## 3. ")}## Common Pitfalls`);

const SOLUTIONS: Record<string, string> = {
  "c.c": `int candy(int* ratings, int ratingsSize) {
    int* candies = malloc(sizeof(int) * (ratingsSize ? ratingsSize : 1));
    for (int i = 0; i < ratingsSize; i++) candies[i] = 1;
    for (int i = 1; i < ratingsSize; i++)
        if (ratings[i] > ratings[i - 1]) candies[i] = candies[i - 1] + 1;
    for (int i = ratingsSize - 2; i >= 0; i--)
        if (ratings[i] > ratings[i + 1] && candies[i] <= candies[i + 1]) candies[i] = candies[i + 1] + 1;
    int total = 0;
    for (int i = 0; i < ratingsSize; i++) total += candies[i];
    free(candies);
    return total;
}
`,
  "ruby.rb": `def candy(ratings)
  n = ratings.size
  candies = Array.new(n, 1)
  (1...n).each { |i| candies[i] = candies[i - 1] + 1 if ratings[i] > ratings[i - 1] }
  (n - 2).downto(0) { |i| candies[i] = [candies[i], candies[i + 1] + 1].max if ratings[i] > ratings[i + 1] }
  candies.sum
end
`,
  "scala.scala": `object Solution {
  def candy(ratings: Array[Int]): Int = {
    val n = ratings.length
    val candies = Array.fill(n)(1)
    for (i <- 1 until n if ratings(i) > ratings(i - 1)) candies(i) = candies(i - 1) + 1
    for (i <- n - 2 to 0 by -1 if ratings(i) > ratings(i + 1)) candies(i) = candies(i) max (candies(i + 1) + 1)
    candies.sum
  }
}
`,
  "dart.dart": `class Solution {
  int candy(List<int> ratings) {
    final n = ratings.length;
    final candies = List<int>.filled(n, 1);
    for (var i = 1; i < n; i++) {
      if (ratings[i] > ratings[i - 1]) candies[i] = candies[i - 1] + 1;
    }
    for (var i = n - 2; i >= 0; i--) {
      if (ratings[i] > ratings[i + 1]) candies[i] = max(candies[i], candies[i + 1] + 1);
    }
    return candies.fold(0, (a, b) => a + b);
  }
}
`,
};

const root = mkdtempSync(path.join(tmpdir(), "quorpel-bench-check-code-"));
process.env.GOCACHE = path.join(root, "go-cache");
try {
  for (let i = 0; i < count; i++) {
    const dir = path.join(root, "problems", `candy-${i}`);
    mkdirSync(path.join(dir, "solutions"), { recursive: true });
    cpSync(path.join(candy, "runnable.json"), path.join(dir, "runnable.json"));
    writeFileSync(path.join(dir, "explanation.md"), i % 2 ? three : explanation);
    for (const name of ["python.py", "javascript.js"]) cpSync(path.join(candy, "solutions", name), path.join(dir, "solutions", name));
    for (const [name, code] of Object.entries(SOLUTIONS)) writeFileSync(path.join(dir, "solutions", name), code);
  }
  const started = performance.now();
  const report = await checkCode({ problemsDir: path.join(root, "problems"), slugs: [], languages });
  const seconds = (performance.now() - started) / 1000;
  console.log(formatTable(report.results));
  for (const f of failuresOf(report.results).slice(0, 20)) console.log(f);
  console.log(`seconds per language (overlapping): ${[...report.seconds].map(([l, s]) => `${l} ${s.toFixed(0)}`).join(", ")}`);
  console.log(`whole check: ${count} problems, ${report.results.length} texts, ${availableParallelism()} cores: ${seconds.toFixed(0)} s`);
} finally {
  rmSync(root, { recursive: true, force: true });
}
