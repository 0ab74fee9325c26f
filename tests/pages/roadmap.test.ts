// The roadmap page in the browser: first start, marking problems solved, the random pick, export, import and
// clearing, two windows in step, the graph at its breakpoint, and the topic panel's focus handling.
import { readFile } from "node:fs/promises";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { PROBLEMS } from "../../site/catalogue/catalogue";
import { fillStorage } from "./full-storage";
import { startSite, type Site, type TabOptions } from "./harness";

// A busy machine can take seconds to hydrate a page.
vi.setConfig({ testTimeout: 120_000 });

/** Retries the check until it holds; hydration alone can take seconds on a busy machine. */
const until = <T>(check: () => T | Promise<T>) => vi.waitFor(check, { timeout: 20_000, interval: 100 });

let site: Site;
beforeAll(async () => (site = await startSite()));
afterAll(() => site?.stop());

const PROGRESS_KEY = "quorpel-code:progress";
const NOT_OURS = "This file is not a quorpel progress file.";
const NARROW = { width: 500, height: 900 };
const STORED_TWO = { "two-sum": "2024-05-05", "valid-anagram": "2024-05-06" };

const progressText = (solved: Record<string, string>) => JSON.stringify({ app: "quorpel-code", version: 1, solved });
const solvedOf = (slugs: readonly string[], day = "2024-01-01") => Object.fromEntries(slugs.map((slug) => [slug, day]));

/** Opens the roadmap and waits until it has mounted (the calendar comes only then). */
async function openRoadmap(path = "/", options: TabOptions = {}) {
  const tab = await site.open(path, options);
  await tab.page.getByRole("button", { name: "Previous month" }).waitFor();
  return tab;
}

const status = (page: Page) => page.getByRole("status").first().textContent();
const ringLabel = (page: Page) => page.getByRole("img", { name: /solved:/ }).getAttribute("aria-label");
const stored = async (page: Page) => JSON.parse((await page.evaluate((key) => localStorage.getItem(key), PROGRESS_KEY)) ?? "null");
const streakTiles = (page: Page) =>
  page.$$eval("aside section p", (ps) => ps.map((p) => p.textContent ?? "").filter((t) => /days?$/.test(t)));
const today = (page: Page) =>
  page.evaluate(() => {
    const d = new Date();
    return `${String(d.getFullYear()).padStart(4, "0")}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
  });
const card = (page: Page, label: string) => page.getByRole("button", { name: new RegExp(`^${label.replace(/[/&]/g, ".")}, \\d+ of \\d+ solved$`) });

describe("counts and progress", () => {
  it("starts with Core 150, every filter and nothing solved, and shows each solve at once", async () => {
    const tab = await openRoadmap("/", { viewport: NARROW });
    const { page } = tab;
    expect(await page.getByRole("heading", { level: 2, name: "Core 150 roadmap" }).count()).toBe(1);
    expect(await ringLabel(page)).toBe("0 of 150 solved: Easy 0 of 28, Medium 0 of 101, Hard 0 of 21");
    expect(await page.getByRole("radio", { name: "Core 150, 0 of 150 solved" }).getAttribute("aria-checked")).toBe("true");
    expect(await page.getByRole("radio", { checked: true, name: /^All/ }).count()).toBe(1);
    expect(await status(page)).toBe("");
    expect(await streakTiles(page)).toEqual(["0 days", "0 days"]);
    expect(await card(page, "Arrays & Hashing").textContent()).toBe("Arrays & Hashing0/9");

    await card(page, "Arrays & Hashing").click();
    const dialog = page.getByRole("dialog", { name: "Arrays & Hashing" });
    await dialog.getByRole("checkbox", { name: "Mark Contains Duplicate as solved" }).check();
    await dialog.getByText("1 of 9 solved").waitFor();
    await page.keyboard.press("Escape");

    const day = await today(page);
    expect(await ringLabel(page)).toBe("1 of 150 solved: Easy 1 of 28, Medium 0 of 101, Hard 0 of 21");
    expect(await card(page, "Arrays & Hashing").getAttribute("aria-label")).toBe("Arrays & Hashing, 1 of 9 solved");
    expect(await page.getByRole("radio", { name: "Blind 75, 1 of 75 solved" }).count()).toBe(1);
    expect(await page.locator("td[aria-label$=': 1 solved']").count()).toBe(1);
    expect(await streakTiles(page)).toEqual(["1 day", "1 day"]);
    expect((await stored(page)).solved).toEqual({ "contains-duplicate": day });

    // The difficulty narrows the topics, not the ring; the list narrows both.
    await page.getByRole("radio", { name: "Hard" }).click();
    expect(await card(page, "Arrays & Hashing").getAttribute("aria-label")).toBe("Arrays & Hashing, 0 of 0 solved");
    expect(await card(page, "Arrays & Hashing").isDisabled()).toBe(true);
    expect(await ringLabel(page)).toMatch(/^1 of 150 solved/);
    await page.getByRole("radio", { name: /^All problems/ }).click();
    expect(await page.getByRole("heading", { level: 2, name: "All problems roadmap" }).count()).toBe(1);
    expect(await ringLabel(page)).toMatch(/^1 of 450 solved/);
    expect(await page.evaluate(() => [localStorage.getItem("quorpel-code:list"), localStorage.getItem("quorpel-code:difficulty")])).toEqual(["all", "Hard"]);
    await tab.close();
  });

  it("picks only unsolved problems of the list and filter, and says when none is left", async () => {
    const hardBlind = PROBLEMS.filter((p) => p.difficulty === "Hard" && p.lists.includes("blind75"));
    expect(hardBlind).toHaveLength(7);
    const [left, ...rest] = hardBlind;
    const tab = await openRoadmap("/", {
      viewport: NARROW,
      storage: { [PROGRESS_KEY]: progressText(solvedOf(rest.map((p) => p.slug))), "quorpel-code:list": "blind75", "quorpel-code:difficulty": "Hard" },
    });
    const { page } = tab;
    await page.getByRole("button", { name: "Open a random unsolved problem" }).click();
    await page.waitForURL(`**/problems/${left.slug}`);

    // Back on the roadmap with that one solved too: nothing is left, and the page stays.
    await page.evaluate(([key, text]) => localStorage.setItem(key, text), [PROGRESS_KEY, progressText(solvedOf(hardBlind.map((p) => p.slug)))]);
    await page.goto(`${site.origin}/`);
    await page.getByRole("button", { name: "Previous month" }).waitFor();
    await page.getByRole("button", { name: "Open a random unsolved problem" }).click();
    await until(async () => expect(await status(page)).toBe("You have solved every Hard problem in Blind 75."));
    expect(new URL(page.url()).pathname).toBe("/");
    await tab.close();
  });
});

describe("progress file", () => {
  it("exports the record under today's name", async () => {
    const solved = { "two-sum": "2024-03-01", "3sum": "2024-02-29" };
    const tab = await openRoadmap("/", { viewport: NARROW, storage: { [PROGRESS_KEY]: progressText(solved) } });
    const { page } = tab;
    const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Export progress to a file" }).click()]);
    expect(download.suggestedFilename()).toBe(`quorpel-code-progress-${await today(page)}.json`);
    const text = await readFile((await download.path())!, "utf8");
    expect(text).toBe('{\n  "app": "quorpel-code",\n  "version": 1,\n  "solved": {\n    "3sum": "2024-02-29",\n    "two-sum": "2024-03-01"\n  }\n}');
    expect(await status(page)).toBe("");
    await tab.close();
  });

  const STORED = { "two-sum": "2024-05-05", "valid-anagram": "2024-05-06" };
  const file = (text: string | Buffer) => ({ name: "progress.json", mimeType: "application/json", buffer: typeof text === "string" ? Buffer.from(text) : text });
  it("imports by merging, and refuses anything that is not a whole progress file", async () => {
    const tab = await openRoadmap("/", { viewport: NARROW, storage: { [PROGRESS_KEY]: progressText(STORED) } });
    const { page } = tab;
    const input = page.locator('input[type="file"]');
    expect(await input.getAttribute("accept")).toBe("application/json,.json");
    const refused: [string, string | Buffer][] = [
      ["not JSON", "{"],
      ["another app", JSON.stringify({ app: "other", version: 1, solved: {} })],
      ["version 2", JSON.stringify({ app: "quorpel-code", version: 2, solved: { "two-sum": "2024-01-01" } })],
      ["one invalid day", progressText({ "two-sum": "2024-01-01", "3sum": "2023-02-29" })],
      ["binary", Buffer.from([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 0x0d, 0xff, 0xfe])],
      ["huge", Buffer.alloc(5_000_000, 0x20)],
    ];
    for (const [name, content] of refused) {
      // An empty file between two refusals, so that each refusal changes the status line.
      await input.setInputFiles(file(progressText({})));
      await until(async () => expect(await status(page), name).toBe("Imported 0 solved problems."));
      await input.setInputFiles(file(content));
      await until(async () => expect(await status(page), name).toBe(NOT_OURS));
      expect((await stored(page)).solved, name).toEqual(STORED);
    }

    // two-sum is already solved on a later day: that day stays. The message counts every entry of the file.
    await input.setInputFiles(file(progressText({ "two-sum": "2024-01-01", "3sum": "2024-01-02" })));
    await until(async () => expect(await status(page)).toBe("Imported 2 solved problems."));
    expect((await stored(page)).solved).toEqual({ ...STORED, "3sum": "2024-01-02" });
    expect(await ringLabel(page)).toMatch(/^3 of 150 solved/);
    await tab.close();
  });

  it("clears only after the user agrees, and the same file can then be imported again", async () => {
    const tab = await openRoadmap("/", {
      viewport: NARROW,
      storage: { [PROGRESS_KEY]: progressText(STORED), "quorpel-code:list": "blind75", "quorpel-code:difficulty": "Easy" },
    });
    const { page } = tab;
    const clear = page.getByRole("button", { name: "Clear all progress" });
    const questions: string[] = [];
    page.once("dialog", (dialog) => {
      questions.push(dialog.message());
      void dialog.dismiss();
    });
    await clear.click();
    await until(() => expect(questions).toHaveLength(1));
    expect(questions[0]).toBe("Clear all solved problems and your streak on this device? This cannot be undone.");
    expect((await stored(page)).solved).toEqual(STORED);
    expect(await status(page)).toBe("");

    page.once("dialog", (dialog) => void dialog.accept());
    await clear.click();
    await until(async () => expect(await status(page)).toBe("Progress cleared."));
    expect((await stored(page)).solved).toEqual({});
    expect(await ringLabel(page)).toMatch(/^0 of 75 solved/);
    expect(await streakTiles(page)).toEqual(["0 days", "0 days"]);
    expect(await page.evaluate(() => [localStorage.getItem("quorpel-code:list"), localStorage.getItem("quorpel-code:difficulty")])).toEqual(["blind75", "Easy"]);

    const input = page.locator('input[type="file"]');
    const same = file(progressText({ "two-sum": "2024-01-01" }));
    await input.setInputFiles(same);
    await until(async () => expect(await status(page)).toBe("Imported 1 solved problems."));
    expect(await input.inputValue()).toBe("");
    page.once("dialog", (dialog) => void dialog.accept());
    await clear.click();
    await until(async () => expect(await status(page)).toBe("Progress cleared."));
    await input.setInputFiles(same);
    await until(async () => expect(await status(page)).toBe("Imported 1 solved problems."));
    expect((await stored(page)).solved).toEqual({ "two-sum": "2024-01-01" });
    await tab.close();
  });
});

describe("stored progress that cannot be kept or read", () => {
  const FULL = "the storage on this device is full. Free some space, for example by resetting the code of problems you no longer need, and try again.";

  it("says in the app's own words that an import or a mark found storage full, and changes nothing", async () => {
    const tab = await openRoadmap("/", { viewport: NARROW, storage: { [PROGRESS_KEY]: progressText(STORED_TWO) } });
    const { page } = tab;
    await fillStorage(page);
    await page.locator('input[type="file"]').setInputFiles({
      name: "progress.json",
      mimeType: "application/json",
      buffer: Buffer.from(progressText({ "3sum": "2024-01-02" })),
    });
    await until(async () => expect(await status(page)).toBe(`The imported progress could not be saved, so nothing changed: ${FULL}`));
    expect((await stored(page)).solved).toEqual(STORED_TWO);

    await card(page, "Arrays & Hashing").click();
    const dialog = page.getByRole("dialog", { name: "Arrays & Hashing" });
    const checkbox = dialog.getByRole("checkbox", { name: "Mark Contains Duplicate as solved" });
    await checkbox.click();
    expect(await dialog.getByRole("alert").textContent()).toBe(`Your progress could not be saved: ${FULL}`);
    expect(await checkbox.isChecked()).toBe(false);
    expect((await stored(page)).solved).toEqual(STORED_TWO);
    await tab.close();
  });

  it("says that unreadable progress was kept aside, blocks nothing, and keeps every unreadable text", async () => {
    const tab = await openRoadmap("/", { viewport: NARROW, storage: { [PROGRESS_KEY]: "{broken" } });
    const { page } = tab;
    const kept = () =>
      page.evaluate(() => Object.fromEntries(Object.entries(localStorage).filter(([key]) => key.startsWith("quorpel-code:progress:"))));
    const notice = page.getByText(/^Your saved progress could not be read, so no problem shows as solved\. It has been kept aside/);
    await notice.waitFor();
    expect(await notice.getAttribute("role")).toBe("status");
    expect(await ringLabel(page)).toMatch(/^0 of 150 solved/);
    expect(await kept()).toEqual({ "quorpel-code:progress:unreadable": "{broken" });

    await card(page, "Arrays & Hashing").click();
    await page.getByRole("checkbox", { name: "Mark Contains Duplicate as solved" }).check();
    await page.keyboard.press("Escape");
    expect(Object.keys((await stored(page)).solved)).toEqual(["contains-duplicate"]);

    // Damaged again later: the second text is kept beside the first, never over it.
    await page.evaluate((key) => localStorage.setItem(key, '{"app":"quorpel-code","version":1,"solved":{"Two-sum":"2024-01-01"}}'), PROGRESS_KEY);
    await page.reload();
    await notice.waitFor();
    expect(await kept()).toEqual({
      "quorpel-code:progress:unreadable": "{broken",
      "quorpel-code:progress:unreadable:2": '{"app":"quorpel-code","version":1,"solved":{"Two-sum":"2024-01-01"}}',
    });
    await tab.close();
  });
});

describe("two windows", () => {
  it("follow each other, and a solve made elsewhere during an import is kept", async () => {
    const tab = await openRoadmap("/", { viewport: NARROW });
    const roadmap = tab.page;
    const problem = await tab.context.newPage();
    await problem.goto(`${site.origin}/problems/two-sum`);
    const toggle = problem.getByRole("button", { name: "Mark Two Sum as solved" });
    await problem.waitForFunction(() => !document.querySelector("astro-island[ssr]"));

    await toggle.click();
    await until(async () => expect(await ringLabel(roadmap)).toMatch(/^1 of 150 solved/));

    // Hold the import's file read open, solve another problem in the other window, then let the read finish.
    await roadmap.evaluate(() => {
      const read = Blob.prototype.text;
      const held = window as unknown as { release?: () => void };
      Blob.prototype.text = function (this: Blob) {
        return new Promise<string>((resolve) => (held.release = () => resolve(read.call(this))));
      };
    });
    await roadmap.locator('input[type="file"]').setInputFiles({
      name: "progress.json",
      mimeType: "application/json",
      buffer: Buffer.from(progressText({ "3sum": "2024-01-02" })),
    });
    await roadmap.waitForFunction(() => typeof (window as unknown as { release?: unknown }).release === "function");
    await problem.goto(`${site.origin}/problems/valid-anagram`);
    await problem.waitForFunction(() => !document.querySelector("astro-island[ssr]"));
    await problem.getByRole("button", { name: "Mark Valid Anagram as solved" }).click();
    await until(async () => expect(await ringLabel(roadmap)).toMatch(/^2 of 150 solved/));
    await roadmap.evaluate(() => (window as unknown as { release: () => void }).release());
    await until(async () => expect(await status(roadmap)).toBe("Imported 1 solved problems."));
    expect(Object.keys((await stored(roadmap)).solved).sort()).toEqual(["3sum", "two-sum", "valid-anagram"]);
    await problem.close();
    await tab.close();
  });
});

describe("graph", () => {
  it("is a step list below 640 px and the graph from 640 px, with its zoom limits", async () => {
    const tab = await openRoadmap("/", { viewport: { width: 639, height: 900 } });
    const { page } = tab;
    const steps = await page.getByRole("heading", { level: 2, name: /^Step \d$/ }).allTextContents();
    expect(steps.map((s) => s.toUpperCase())).toEqual([1, 2, 3, 4, 5, 6, 7, 8].map((n) => `STEP ${n}`));
    expect(await page.locator(".react-flow").count()).toBe(0);

    await page.setViewportSize({ width: 640, height: 900 });
    await page.locator(".react-flow__node").nth(17).waitFor();
    expect(await page.locator(".react-flow__node").count()).toBe(18);
    expect(await page.locator(".react-flow__edge").count()).toBe(21);
    expect(await page.getByRole("heading", { name: /^Step/ }).count()).toBe(0);
    expect(await page.locator(".react-flow__controls-interactive").count()).toBe(0);

    const zoom = () => page.$eval(".react-flow__viewport", (v) => new DOMMatrix(getComputedStyle(v).transform).a);
    // The controls disable themselves at the limits.
    for (const [button, limit] of [[".react-flow__controls-zoomout", 0.4], [".react-flow__controls-zoomin", 1.5]] as const) {
      for (let i = 0; i < 20 && !(await page.locator(button).isDisabled()); i++) await page.locator(button).click();
      await until(async () => expect(await zoom()).toBeCloseTo(limit, 5));
    }
    await page.mouse.move(320, 500);
    await page.mouse.wheel(0, -2000);
    await until(async () => expect(await zoom()).toBeCloseTo(1.5, 5));

    await page.setViewportSize({ width: 639, height: 900 });
    await page.getByRole("heading", { name: "Step 1" }).waitFor();
    await tab.close();
  });

  it("keeps the step list built with the site, not a copy of it, until the graph's code has come", async () => {
    const tab = await site.open("/about");
    const { page } = tab;
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route(/\/RoadmapCanvas\.[^/]*\.js$/, async (route) => {
      await held;
      await route.continue();
    });
    // Counts every step heading taken out of the document from the first parse on.
    await page.addInitScript(() => {
      const w = window as unknown as { removedSteps: number };
      w.removedSteps = 0;
      new MutationObserver((records) => {
        for (const record of records) {
          for (const node of record.removedNodes) {
            if (node instanceof Element) w.removedSteps += node.querySelectorAll("h2").length + (node.matches("h2") ? 1 : 0);
          }
        }
      }).observe(document, { childList: true, subtree: true });
    });
    await page.goto(`${site.origin}/`);
    await page.getByRole("button", { name: "Previous month" }).waitFor();
    await page.waitForTimeout(300);
    const removed = () => page.evaluate(() => (window as unknown as { removedSteps: number }).removedSteps);
    expect(await page.getByRole("heading", { name: /^Step/ }).count()).toBe(8);
    expect(await removed()).toBe(0);
    release();
    await page.locator(".react-flow__node").nth(17).waitFor();
    expect(await removed()).toBe(8);
    await tab.close();
  });

  it("disables topics without problems, and turns a prerequisite's edges once it has a solve", async () => {
    const tab = await openRoadmap("/", { storage: { "quorpel-code:difficulty": "Easy" } });
    const { page } = tab;
    await page.locator(".react-flow__node").nth(17).waitFor();
    for (const label of ["Tries", "Backtracking", "Greedy", "Graphs", "Advanced Graphs", "2-D Dynamic Programming"]) {
      expect(await card(page, label).isDisabled(), label).toBe(true);
    }
    await page.locator('.react-flow__node[data-id="tries"]').click({ force: true });
    expect(await page.getByRole("dialog").count()).toBe(0);

    const edgeStroke = (id: string) => page.$eval(`.react-flow__edge[data-id="${id}"] path`, (p) => [p.style.stroke, p.style.strokeDasharray.replace(/,/g, "")]);
    expect(await edgeStroke("arrays-hashing->stack")).toEqual(["var(--line-strong)", ""]);
    await card(page, "Arrays & Hashing").click();
    await page.getByRole("checkbox", { name: "Mark Contains Duplicate as solved" }).check();
    await page.getByRole("button", { name: "Close topic panel" }).click();
    await until(async () => expect(await edgeStroke("arrays-hashing->stack")).toEqual(["var(--brand)", "5 5"]));
    expect(await edgeStroke("arrays-hashing->two-pointers")).toEqual(["var(--brand)", "5 5"]);
    expect(await edgeStroke("two-pointers->binary-search")).toEqual(["var(--line-strong)", ""]);
    await tab.close();
  });
});

describe("topic panel", () => {
  it("traps focus, closes with Escape or the backdrop, and gives focus back to the card", async () => {
    const tab = await openRoadmap("/", { viewport: NARROW });
    const { page } = tab;
    const trees = card(page, "Trees");
    await trees.click();
    const dialog = page.getByRole("dialog", { name: "Trees" });
    const focused = () => page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.textContent);
    await until(async () => expect(await focused()).toBe("Close topic panel"));
    expect(await dialog.getAttribute("aria-modal")).toBe("true");

    await page.keyboard.press("Shift+Tab");
    const lastRow = dialog.locator("tbody tr").last();
    expect(await focused()).toBe(await lastRow.locator("a").last().textContent());
    await page.keyboard.press("Tab");
    expect(await focused()).toBe("Close topic panel");
    // From outside the dialog, Tab comes back in.
    await page.evaluate(() => (document.activeElement as HTMLElement).blur());
    await page.keyboard.press("Tab");
    expect(await focused()).toBe("Close topic panel");

    await page.keyboard.press("Escape");
    expect(await dialog.count()).toBe(0);
    expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Trees, 0 of 15 solved");

    await trees.click();
    await dialog.getByText("0 of 15 solved").click();
    expect(await dialog.count()).toBe(1);
    await page.mouse.click(250, 20);
    await until(async () => expect(await dialog.count()).toBe(0));
    await tab.close();
  });

  it("opens from the address, links each problem and its video, and heads an unknown id with itself", async () => {
    const tab = await openRoadmap("/?topic=arrays-hashing");
    const { page } = tab;
    const dialog = page.getByRole("dialog", { name: "Arrays & Hashing" });
    await dialog.waitFor();
    expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Close topic panel");
    const links = (slug: string) => dialog.locator(`tr:has(a[href="/problems/${slug}"]) a`).evaluateAll((as) => as.map((a) => [a.getAttribute("href"), a.getAttribute("target"), a.textContent]));
    const withVideo = PROBLEMS.find((p) => p.video !== "")!;
    expect(await links(withVideo.slug)).toEqual([
      [`/problems/${withVideo.slug}`, null, withVideo.title],
      [`https://www.youtube.com/watch?v=${withVideo.video}`, "_blank", `Watch video for ${withVideo.title}`],
    ]);
    expect(await links("two-sum")).toEqual([
      ["/problems/two-sum", null, "Two Sum"],
      ["https://www.youtube.com/results?search_query=Two%20Sum%20walkthrough", "_blank", "Find a walkthrough video for Two Sum"],
    ]);
    await dialog.getByRole("button", { name: "Close topic panel" }).click();
    expect(await page.evaluate(() => document.activeElement === document.body)).toBe(true);
    expect(new URL(page.url()).search).toBe("?topic=arrays-hashing");

    for (const [query, heading] of [["?topic=javascript", "JavaScript"], ["?topic=no-such-topic", "no-such-topic"]]) {
      await page.goto(`${site.origin}/${query}`);
      const empty = page.getByRole("dialog", { name: heading });
      await empty.waitFor();
      expect(await empty.getByText("0 of 0 solved").count()).toBe(1);
      expect(await empty.getByText("No problems in this topic yet.").count()).toBe(1);
    }
    await page.goto(`${site.origin}/?topic=`);
    await page.getByRole("button", { name: "Previous month" }).waitFor();
    expect(await page.getByRole("dialog").count()).toBe(0);
    await tab.close();
  });
});
