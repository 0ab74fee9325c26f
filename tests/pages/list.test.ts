// The problem list in the browser: filters read from and written to the address, search, the row cap, and
// the solved checkboxes shared with other windows.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { fillStorage } from "./full-storage";
import { startSite, type Site, type TabOptions } from "./harness";

vi.setConfig({ testTimeout: 120_000 });

/** Retries the check until it holds; hydration alone can take seconds on a busy machine. */
const until = <T>(check: () => T | Promise<T>) => vi.waitFor(check, { timeout: 20_000, interval: 100 });

let site: Site;
beforeAll(async () => (site = await startSite()));
afterAll(() => site?.stop());

/** Opens the list and waits until it has mounted and written its address. */
async function openList(path: string, options: TabOptions = {}) {
  const tab = await site.open(path, options);
  await tab.page.waitForFunction(() => !document.querySelector("astro-island[ssr]"));
  return tab;
}

const countLine = (page: Page) => page.getByRole("status").textContent();
const rows = (page: Page) => page.locator("tbody tr").count();
const address = (page: Page) => {
  const url = new URL(page.url());
  return url.pathname + url.search + url.hash;
};
const historyLength = (page: Page) => page.evaluate(() => history.length);

describe("filters in the address", () => {
  it("drops unknown values and a blank search, keeps other parameters in place, and never adds an entry", async () => {
    const tab = await openList("/list?q=%20%20&difficulty=easy");
    const { page } = tab;
    await until(() => expect(address(page)).toBe("/list"));
    expect(await countLine(page)).toBe("Showing 150 of 150 problems, 0 solved");
    const entries = await historyLength(page);

    await page.goto(`${site.origin}/list?x=1&status=solved#top`);
    await page.waitForFunction(() => !document.querySelector("astro-island[ssr]"));
    await until(async () => expect(await page.getByLabel("Status", { exact: true }).inputValue()).toBe("solved"));
    await page.getByLabel("Topic", { exact: true }).selectOption({ label: "Trees" });
    await until(() => expect(address(page)).toBe("/list?x=1&status=solved&topic=trees#top"));
    await page.getByLabel("Search problems", { exact: true }).fill("binary tree");
    await until(() => expect(address(page)).toBe("/list?x=1&status=solved&topic=trees&q=binary+tree#top"));
    expect(await historyLength(page)).toBe(entries + 1);
    await tab.close();
  });

  it("shows the JavaScript exercises only in All problems, and Clear filters keeps the list", async () => {
    const tab = await openList("/list?topic=javascript");
    const { page } = tab;
    await until(async () => expect(await countLine(page)).toBe("Showing 0 of 150 problems, 0 solved"));
    expect(await page.getByText("No problems match those filters.").count()).toBe(1);

    await page.getByLabel("List", { exact: true }).selectOption({ label: "All problems" });
    await until(async () => expect(await countLine(page)).toBe("Showing 30 of 450 problems, 0 solved"));
    expect(await page.evaluate(() => localStorage.getItem("quorpel-code:list"))).toBe("all");
    expect(address(page)).toBe("/list?topic=javascript");

    await page.getByLabel("Difficulty", { exact: true }).selectOption("Hard");
    await page.getByLabel("Search problems", { exact: true }).fill("zzzzzz");
    await page.getByRole("button", { name: "Clear filters" }).click();
    await until(async () => expect(await countLine(page)).toBe("Showing 450 of 450 problems, 0 solved"));
    expect(address(page)).toBe("/list");
    expect(await page.getByLabel("List", { exact: true }).inputValue()).toBe("all");
    await tab.close();
  });
});

describe("rows", () => {
  it("caps All problems at 150 rows until Show all, and caps again on the next change", async () => {
    const tab = await openList("/list", { storage: { "quorpel-code:list": "all" } });
    const { page } = tab;
    await until(async () => expect(await countLine(page)).toBe("Showing 450 of 450 problems, 0 solved"));
    expect(await rows(page)).toBe(150);
    await page.getByRole("button", { name: "Show all 450" }).click();
    expect(await rows(page)).toBe(450);
    expect(await page.getByRole("button", { name: /^Show all/ }).count()).toBe(0);
    await page.getByLabel("Status", { exact: true }).selectOption("unsolved");
    await until(async () => expect(await rows(page)).toBe(150));
    expect(await page.getByRole("button", { name: "Show all 450" }).count()).toBe(1);
    await tab.close();
  });

  it("searches titles and topics by prefix, and a checkbox marks a problem in every window", async () => {
    const tab = await openList("/list?q=graph");
    const { page } = tab;
    await until(async () => expect(await page.getByLabel("Search problems", { exact: true }).inputValue()).toBe("graph"));
    expect(await countLine(page)).toMatch(/^Showing \d{1,2} of 150 problems, 0 solved$/);
    const topics = new Set(await page.$$eval("tbody tr td:nth-child(3)", (cells) => cells.map((c) => c.textContent)));
    expect(topics).toEqual(new Set(["Graphs", "Advanced Graphs"]));
    expect(await page.locator("thead th").allTextContents()).toEqual(["Solved", "Problem", "Topic", "Difficulty", "Video"]);

    const other = await tab.context.newPage();
    await other.goto(`${site.origin}/problems/clone-graph`);
    await other.waitForFunction(() => !document.querySelector("astro-island[ssr]"));
    const toggle = other.getByRole("button", { name: "Mark Clone Graph as solved" });
    expect(await toggle.getAttribute("aria-pressed")).toBe("false");

    await page.getByRole("checkbox", { name: "Mark Clone Graph as solved" }).check();
    await until(async () => expect(await toggle.getAttribute("aria-pressed")).toBe("true"));
    expect(await toggle.textContent()).toMatch(/^Solved \d{4}-\d{2}-\d{2}$/);
    await until(async () => expect(await countLine(page)).toMatch(/, 1 solved$/));
    // The toggle there unmarks it here.
    await toggle.click();
    await until(async () => expect(await page.getByRole("checkbox", { name: "Mark Clone Graph as solved" }).isChecked()).toBe(false));
    await other.close();
    await tab.close();
  });

  it("a checkbox that storage refuses stays unchecked and says why", async () => {
    const tab = await openList("/list?q=graph");
    const { page } = tab;
    await fillStorage(page);
    const checkbox = page.getByRole("checkbox", { name: "Mark Clone Graph as solved" });
    await checkbox.click();
    expect(await page.getByRole("alert").textContent()).toMatch(/^Your progress could not be saved: the storage on this device is full\. /);
    expect(await checkbox.isChecked()).toBe(false);
    expect(await countLine(page)).toMatch(/, 0 solved$/);
    await tab.close();
  });
});
