// The problem page in the browser: panel tabs with the keyboard, the language remembered across groups and
// pages, the video that loads nothing before its button is pressed, and no policy violation on any page kind.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { PROBLEMS } from "../../site/catalogue/catalogue";
import { readSiteContent } from "../../site/catalogue/content-source";
import { startSite, type Site } from "./harness";

let site: Site;
beforeAll(async () => {
  site = await startSite();
});
afterAll(() => site?.stop());

const LANGUAGE_KEY = "quorpel-code:language";
const { contents } = readSiteContent();

/** The selected tab's text of each tab list on the page, in document order. */
const selectedTabs = (page: Page, within: string) =>
  page.$$eval(`${within} [role=tablist]`, (lists) => lists.map((l) => l.querySelector('[aria-selected="true"]')?.textContent?.trim() ?? ""));

const visiblePanels = (page: Page) =>
  page.$$eval("pane-tabs > section[role=tabpanel]", (panels) => panels.filter((p) => !(p as HTMLElement).hidden).map((p) => p.id));

describe("panel tabs", () => {
  it("a click and the arrow, Home and End keys choose the panel; focus follows the keys", async () => {
    const tab = await site.open("/problems/two-sum");
    const { page } = tab;
    expect(await visiblePanels(page)).toEqual(["panel-problem"]);
    await page.click("#tab-hints");
    expect(await visiblePanels(page)).toEqual(["panel-hints"]);
    expect(await page.getAttribute("#tab-problem", "aria-selected")).toBe("false");
    const ids = await page.$$eval("pane-tabs > [role=tablist] > [role=tab]", (tabs) => tabs.map((t) => t.id));
    const last = ids[ids.length - 1];
    await page.focus("#tab-hints");
    await page.keyboard.press("ArrowRight");
    expect(await page.evaluate(() => document.activeElement?.id)).toBe(ids[ids.indexOf("tab-hints") + 1]);
    await page.keyboard.press("Home");
    expect(await page.evaluate(() => document.activeElement?.id)).toBe("tab-problem");
    await page.keyboard.press("ArrowLeft");
    expect(await page.evaluate(() => document.activeElement?.id)).toBe(last);
    await page.keyboard.press("End");
    await page.keyboard.press("ArrowRight");
    expect(await visiblePanels(page)).toEqual(["panel-problem"]);
    expect(await page.$eval("#tab-problem", (t) => [t.getAttribute("aria-selected"), (t as HTMLElement).tabIndex])).toEqual(["true", 0]);
    await tab.close();
  });

  it("a page with the Problem tab alone keeps it selected and focused", async () => {
    const lone = PROBLEMS.find((p) => p.topic === "javascript" && contents.get(p.slug)!.solutions.length === 0)!;
    const tab = await site.open(`/problems/${lone.slug}`);
    await tab.page.focus("#tab-problem");
    for (const key of ["ArrowRight", "Home", "End"]) {
      await tab.page.keyboard.press(key);
      expect(await tab.page.evaluate(() => [document.activeElement?.id, document.activeElement?.getAttribute("aria-selected")])).toEqual(["tab-problem", "true"]);
    }
    expect(await tab.page.$("code-tabs")).toBeNull();
    await tab.close();
  });
});

describe("language tabs", () => {
  it("a click switches every group that has the language, is remembered, and keys move one group only", async () => {
    const tab = await site.open("/problems/candy");
    const { page } = tab;
    await page.click("#tab-explanation");
    const groups = await page.$$("#panel-explanation code-tabs");
    expect(groups.length).toBeGreaterThanOrEqual(2);
    await (await groups[1].$('[data-lang="go"]'))!.click();
    expect(new Set(await selectedTabs(page, "#panel-explanation"))).toEqual(new Set(["Go"]));
    expect(await page.evaluate((key) => localStorage.getItem(key), LANGUAGE_KEY)).toBe("go");
    // The group's own tab panel shows the coloured Go code.
    expect(await groups[1].$eval('[role=tabpanel]:not([hidden]) pre', (pre) => pre.getAttribute("data-language"))).toBe("go");
    await page.keyboard.press("ArrowRight");
    // Only the second group moves on; every other group stays on Go.
    const afterKey = groups.map((_, i) => (i === 1 ? "Kotlin" : "Go"));
    expect(await selectedTabs(page, "#panel-explanation")).toEqual(afterKey);
    expect(await page.evaluate((key) => localStorage.getItem(key), LANGUAGE_KEY)).toBe("go");
    // Arrow keys on a focused code block scroll it and leave the language alone.
    await groups[0].$eval("[role=tabpanel]:not([hidden]) pre", (pre) => (pre as HTMLElement).focus());
    await page.keyboard.press("ArrowLeft");
    expect(await selectedTabs(page, "#panel-explanation")).toEqual(afterKey);
    await tab.close();
  });

  it("the remembered language opens every group of a later page, TypeScript fifth or last alike", async () => {
    const tab = await site.open("/problems/counter");
    const { page } = tab;
    await page.click("#tab-solutions");
    expect(await selectedTabs(page, "#panel-solutions")).toEqual(["JavaScript"]);
    await page.click('#panel-solutions [data-lang="typescript"]');
    await page.goto(`${site.origin}/problems/candy`);
    expect(new Set(await selectedTabs(page, "#panel-explanation"))).toEqual(new Set(["TypeScript"]));
    await tab.close();
  });

  it("a stored language that no group has leaves every group on its first tab and the value unchanged", async () => {
    const tab = await site.open("/problems/candy", { storage: { [LANGUAGE_KEY]: "dart" } });
    expect(new Set(await selectedTabs(tab.page, "#panel-explanation"))).toEqual(new Set(["Python"]));
    expect(await tab.page.evaluate((key) => localStorage.getItem(key), LANGUAGE_KEY)).toBe("dart");
    await tab.close();
  });
});

describe("video", () => {
  it("the player and every request to the video host come only after the button is pressed", async () => {
    const withVideo = PROBLEMS.find((p) => p.video !== "")!;
    const tab = await site.open(`/problems/${withVideo.slug}`);
    const { page } = tab;
    const requests: string[] = [];
    await page.route(/youtube/, (route) => route.fulfill({ contentType: "text/html", body: "<!doctype html><title>player</title>" }));
    page.on("request", (request) => {
      if (request.url().includes("youtube")) requests.push(request.url());
    });
    await page.reload();
    expect(await page.$(".video-slot iframe")).toBeNull();
    expect(await page.isHidden(".video-slot")).toBe(true);
    expect(requests).toEqual([]);
    await page.click("text=Watch the walkthrough");
    const frame = await page.waitForSelector(".video-slot iframe");
    expect(await frame.evaluate((f) => [f.getAttribute("src"), f.getAttribute("title"), f.getAttribute("allow"), (f as HTMLIFrameElement).allowFullscreen])).toEqual([
      `https://www.youtube-nocookie.com/embed/${withVideo.video}?autoplay=1`, "Video walkthrough", "autoplay; encrypted-media; picture-in-picture", true,
    ]);
    expect(await page.isVisible(".video-slot")).toBe(true);
    expect(await page.isHidden(".video-open")).toBe(true);
    await page.waitForFunction(() => true);
    expect(requests.length).toBeGreaterThan(0);
    // The tabs below keep working.
    await page.click("#tab-hints");
    expect(await visiblePanels(page)).toEqual(["panel-hints"]);
    await tab.close();
  });

  it("without a video id the page offers a search, which the app opens in the system browser", async () => {
    const tab = await site.open("/problems/two-sum", { bridge: true });
    expect(await tab.page.$(".video-open")).toBeNull();
    await tab.page.click("text=Find a walkthrough video");
    await tab.page.waitForFunction(() => true);
    const calls = await tab.bridgeCalls();
    expect(calls.map((c) => (c.args as { url?: string }).url)).toEqual(["https://www.youtube.com/results?search_query=Two%20Sum%20walkthrough"]);
    await tab.close();
  });
});

describe("every page kind", () => {
  const premium = [...contents.values()].find((c) => c.premium)!.summary.slug;
  it.each(["/", "/list", "/problems/two-sum", "/problems/candy", "/problems/counter", `/problems/${premium}`, "/problems/sleep", "/problems/min-stack"])(
    "%s loads its islands without a policy violation or console error",
    async (path) => {
      const tab = await site.open(path);
      await tab.page.waitForFunction(() => document.querySelectorAll("astro-island[ssr]").length === 0);
      // The code pane renders in the browser only, in place of its fallback.
      if (path.startsWith("/problems/")) {
        await tab.page.waitForFunction(() => !document.querySelector("astro-island[component-export=CodePane]")?.textContent?.includes("Loading the editor…"));
      }
      await tab.close();
    },
  );
});
