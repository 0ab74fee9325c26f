// The solved button of a problem page: built unsolved whatever is stored, then the stored first-solve day,
// and marking and unmarking.
import { afterAll, beforeAll, expect, it, vi } from "vitest";
import { startSite, type Site } from "./harness";

vi.setConfig({ testTimeout: 120_000 });

let site: Site;
beforeAll(async () => (site = await startSite()));
afterAll(() => site?.stop());

const PROGRESS_KEY = "quorpel-code:progress";

it("shows the stored day after mounting, and unmarks and marks again with today's day", async () => {
  const built = await (await fetch(`${site.origin}/problems/two-sum`)).text();
  const button = /<button[^>]*aria-label="Mark Two Sum as solved"[^>]*>.*?<\/button>/s.exec(built)?.[0] ?? "";
  expect(button).toContain('aria-pressed="false"');
  expect(button).toContain("Mark solved");

  const tab = await site.open("/problems/two-sum", {
    storage: { [PROGRESS_KEY]: JSON.stringify({ app: "quorpel-code", version: 1, solved: { "two-sum": "2024-01-02", "3sum": "2024-01-03" } }) },
  });
  const { page } = tab;
  const toggle = page.getByRole("button", { name: "Mark Two Sum as solved" });
  const state = async () => [await toggle.getAttribute("aria-pressed"), (await toggle.textContent())?.trim()];
  await vi.waitFor(async () => expect(await state()).toEqual(["true", "Solved 2024-01-02"]), { timeout: 20_000, interval: 100 });

  await toggle.click();
  expect(await state()).toEqual(["false", "Mark solved"]);
  const stored = async () => JSON.parse((await page.evaluate((key) => localStorage.getItem(key), PROGRESS_KEY))!).solved;
  expect(await stored()).toEqual({ "3sum": "2024-01-03" });

  await toggle.click();
  const today = await page.evaluate(() => {
    const d = new Date();
    return `${String(d.getFullYear()).padStart(4, "0")}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
  });
  expect(await state()).toEqual(["true", `Solved ${today}`]);
  expect(await stored()).toEqual({ "3sum": "2024-01-03", "two-sum": today });
  await tab.close();
});
