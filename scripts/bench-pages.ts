// Prints what the site costs: the time of a full build, and per page type the HTML bytes (smallest, median and
// largest page of the type) and the JavaScript a page loads before it can be used (its inline scripts and every
// script it fetches until the network is idle, islands hydrated), measured in Chromium against that build.
// Usage: npm run bench:pages
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { runnerImport } from "vite";

const { module: harness } = await runnerImport<typeof import("../tests/pages/harness/index.ts")>(
  new URL("../tests/pages/harness/index.ts", import.meta.url).pathname,
);

const out = mkdtempSync(join(tmpdir(), "quorpel-bench-"));
const started = performance.now();
const build = spawnSync(process.execPath, [join(harness.ROOT, "node_modules/astro/bin/astro.mjs"), "build", "--outDir", out], {
  cwd: harness.ROOT,
  encoding: "utf8",
  env: { ...process.env, PATH: `${join(harness.ROOT, "node_modules/.bin")}:${process.env.PATH}` },
});
const buildSeconds = (performance.now() - started) / 1000;
if (build.status !== 0) {
  console.error(build.stderr || build.stdout);
  process.exit(1);
}

const bytes = (file: string) => statSync(join(out, file)).size;
const problemFiles = readdirSync(join(out, "problems")).map((f) => `problems/${f}`);
const hasCodeGroups = (file: string) => readFileSync(join(out, file), "utf8").includes("<code-tabs");
const bySize = (files: string[]) => [...files].sort((a, b) => bytes(a) - bytes(b));
const withGroups = bySize(problemFiles.filter(hasCodeGroups));
const withoutGroups = bySize(problemFiles.filter((f) => !hasCodeGroups(f)));
const median = (files: string[]) => files[Math.floor(files.length / 2)];

// Each type is measured on a representative page: its median page, and the largest page on its own line.
const types: { name: string; files: string[]; sample: string }[] = [
  { name: "roadmap", files: ["index.html"], sample: "index.html" },
  { name: "problem list", files: ["list.html"], sample: "list.html" },
  { name: "about", files: ["about.html"], sample: "about.html" },
  { name: "problem, with code groups", files: withGroups, sample: median(withGroups) },
  { name: "problem, largest page", files: withGroups.slice(-1), sample: withGroups[withGroups.length - 1] },
  { name: "problem, no code group", files: withoutGroups, sample: median(withoutGroups) },
].filter((t) => t.files.length > 0);

const server = await harness.startSiteServer(out);
const browser = await harness.launchBrowser();

async function scriptBytes(file: string): Promise<{ inline: number; fetched: number; files: number }> {
  const context = await browser.newContext({ viewport: { width: 1280, height: 860 } });
  const page = await context.newPage();
  let fetched = 0;
  let files = 0;
  page.on("response", async (response) => {
    if (response.request().resourceType() !== "script") return;
    files++;
    fetched += (await response.body()).length;
  });
  await page.goto(`${server.origin}/${file.replace(/\.html$/, "")}`, { waitUntil: "networkidle" });
  const inline = await page.$$eval("script:not([src])", (scripts) => scripts.reduce((n, s) => n + new TextEncoder().encode(s.textContent ?? "").length, 0));
  await context.close();
  return { inline, fetched, files };
}

const kb = (n: number) => `${(n / 1024).toFixed(1)} KB`;
console.log(`site build: ${buildSeconds.toFixed(1)} s (${problemFiles.length} problem pages)`);
console.log("");
console.log(["page type", "pages", "HTML smallest / median / largest", "sample page", "JS before interaction (inline + fetched, files)"].join(" | "));
for (const type of types) {
  const sorted = bySize(type.files);
  const js = await scriptBytes(type.sample);
  console.log([
    type.name,
    String(type.files.length),
    `${kb(bytes(sorted[0]))} / ${kb(bytes(median(sorted)))} / ${kb(bytes(sorted[sorted.length - 1]))}`,
    type.sample,
    `${kb(js.inline + js.fetched)} (${kb(js.inline)} + ${kb(js.fetched)}, ${js.files} files)`,
  ].join(" | "));
}

await browser.close();
await server.close();
rmSync(out, { recursive: true, force: true });
