// Prints what typing costs in the code pane with a 1 MB draft, next to what one synchronous write of that
// draft costs, measured side by side in one Chromium against the built site (npm run build first). Typing is
// the median time from a key press to the next painted frame; typing into the starter code gives the floor.
// Usage: npm run bench:workspace [-- <keys>]
import { runnerImport } from "vite";
import type { Page } from "playwright-core";
import { replaceCode } from "../tests/pages/editor.ts";

const { module: harness } = await runnerImport<typeof import("../tests/pages/harness/index.ts")>(
  new URL("../tests/pages/harness/index.ts", import.meta.url).pathname,
);
const keys = Number(process.argv[2] ?? 20);
const BIG = ("# " + "x".repeat(98) + "\n").repeat(10_000);
// The editor parses a pasted megabyte in the background; typing is measured once that has settled.
const SETTLE_MS = 5_000;

const median = (values: number[]): number => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;

async function pasteBig(page: Page) {
  await replaceCode(page, BIG);
  await page.keyboard.press("ControlOrMeta+End");
  await page.waitForTimeout(SETTLE_MS);
}

async function typingMs(page: Page): Promise<number> {
  const times: number[] = [];
  for (let i = 0; i < keys; i++) {
    const start = performance.now();
    await page.keyboard.press("y");
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(null))));
    times.push(performance.now() - start);
  }
  return median(times);
}

const site = await harness.startSite();
try {
  const tab = await site.open("/problems/two-sum");
  const { page } = tab;
  await page.locator(".cm-content").click();
  const small = await typingMs(page);
  await pasteBig(page);
  const big = await typingMs(page);
  const write = await page.evaluate(
    ({ text, keys }) => {
      const times: number[] = [];
      for (let i = 0; i < keys; i++) {
        const start = performance.now();
        localStorage.setItem("bench:draft", text + i);
        times.push(performance.now() - start);
      }
      localStorage.removeItem("bench:draft");
      return times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
    },
    { text: BIG, keys },
  );
  await tab.close();
  console.log(`median of ${keys}:`);
  console.log(`  typing into the starter code:       ${small.toFixed(1)} ms per key`);
  console.log(`  typing into a 1 MB draft:           ${big.toFixed(1)} ms per key (stored once typing pauses)`);
  console.log(`  one synchronous write of the draft: ${write.toFixed(1)} ms`);
} finally {
  await site.stop();
}
