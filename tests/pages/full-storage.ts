// Fills the page's local storage to its real quota, as a device whose storage has run out.
import type { Page } from "playwright-core";

/** Writes filler entries, halving their size at each refusal, until not even one more character fits. */
export async function fillStorage(page: Page): Promise<void> {
  await page.evaluate(() => {
    let size = 1 << 20;
    for (let n = 0; size >= 1; ) {
      try {
        localStorage.setItem(`filler:${n}`, "x".repeat(size));
        n++;
      } catch {
        size = Math.floor(size / 2);
      }
    }
  });
}
