// Prints what a huge result costs the page, next to a small one, measured side by side in one Chromium against
// the built site (npm run build first): two-sum solved by code that returns five million numbers in every case,
// and by code that returns a two-number list. For each: the run (Run pressed to the worker's last message), the
// page's own work after it (the last message to the verdict on screen; the goal is under 2 s) and the longest
// task on the page's thread meanwhile (the page is responsive while that stays short).
// Usage: npm run bench:results [-- <repetitions>]
import { runnerImport } from "vite";
import type { Page } from "playwright-core";
import { replaceCode } from "../tests/pages/editor.ts";

const { module: harness } = await runnerImport<typeof import("../tests/pages/harness/index.ts")>(
  new URL("../tests/pages/harness/index.ts", import.meta.url).pathname,
);
const reps = Number(process.argv[2] ?? 3);

const CODE = {
  python: {
    small: "class Solution:\n    def twoSum(self, nums, target):\n        return [0, 1]\n",
    huge: "class Solution:\n    def twoSum(self, nums, target):\n        return list(range(5_000_000))\n",
  },
  javascript: {
    small: "function twoSum(nums, target) {\n  return [0, 1];\n}\n",
    huge: "function twoSum(nums, target) {\n  return Array.from({ length: 5_000_000 }, (_, i) => i);\n}\n",
  },
} as const;

// Runs in the page before its scripts: notes when any worker's message arrives and the longest task.
function instrument() {
  const bench = { lastMessage: 0, longest: 0 };
  Object.assign(window, { bench });
  const Original = Worker;
  window.Worker = class extends Original {
    constructor(url: string | URL, options?: WorkerOptions) {
      super(url, options);
      this.addEventListener("message", () => (bench.lastMessage = performance.now()));
    }
  };
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) bench.longest = Math.max(bench.longest, entry.duration);
  }).observe({ type: "longtask" });
}

interface Figures {
  run: number;
  verdict: number;
  longest: number;
  title: string;
}

async function measure(page: Page, code: string): Promise<Figures> {
  await replaceCode(page, code);
  const start = await page.evaluate(() => {
    const bench = (window as unknown as { bench: { longest: number } }).bench;
    bench.longest = 0;
    return performance.now();
  });
  await page.getByRole("button", { name: /^Run/ }).click();
  const title = page.getByText(/^(Accepted|Wrong answer|Runtime error|Time limit exceeded|Error)$/);
  await title.waitFor({ timeout: 180_000 });
  const seen = await page.evaluate(() => performance.now());
  const { lastMessage, longest } = await page.evaluate(() => (window as unknown as { bench: { lastMessage: number; longest: number } }).bench);
  return { run: lastMessage - start, verdict: seen - lastMessage, longest, title: (await title.textContent()) ?? "" };
}

const median = (values: number[]): number => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;
const ms = (value: number) => `${value.toFixed(0).padStart(6)} ms`;

const site = await harness.startSite();
try {
  for (const language of ["python", "javascript"] as const) {
    const tab = await site.open("/problems/two-sum", { storage: { "quorpel-code:run-language": language } });
    await tab.context.addInitScript(instrument);
    await tab.page.reload();
    await tab.page.locator(".cm-content").waitFor();
    // The first run loads Python; it is not measured.
    await measure(tab.page, CODE[language].small);
    const rows: Record<"small" | "huge", Figures[]> = { small: [], huge: [] };
    for (let i = 0; i < reps; i++) {
      for (const size of ["small", "huge"] as const) rows[size].push(await measure(tab.page, CODE[language][size]));
    }
    await tab.close();
    console.log(`${language}, median of ${reps}:`);
    for (const size of ["small", "huge"] as const) {
      const figures = rows[size];
      console.log(
        `  ${size === "small" ? "two numbers      " : "5,000,000 numbers"}  run ${ms(median(figures.map((f) => f.run)))}` +
          `   last message to verdict ${ms(median(figures.map((f) => f.verdict)))}` +
          `   longest task ${ms(median(figures.map((f) => f.longest)))}   (${[...new Set(figures.map((f) => f.title))].join(", ")})`,
      );
    }
  }
} finally {
  await site.stop();
}
