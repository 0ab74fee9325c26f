// Browser flows of the page frame: theme before first paint, toggle, desktop marker and link routing,
// support menu, reduced motion, and a clean policy on every page kind.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import appNames from "../../app-names.json";
import { THEME_KEY } from "../../site/frame/theme";
import { startSite, type Site } from "./harness";

let site: Site;

beforeAll(async () => {
  site = await startSite();
});
afterAll(() => site?.stop());

// Installed before the page's scripts: logs, in order, each data-theme change of the root and each
// stylesheet link or body the parser inserts, so the test sees whether the theme came first.
function observeFirstPaint() {
  const log: string[] = [];
  (window as unknown as { themeLog: string[] }).themeLog = log;
  new MutationObserver((records) => {
    for (const record of records) {
      if (record.type === "attributes") log.push("theme");
      for (const node of record.addedNodes) {
        if (node instanceof HTMLLinkElement && node.rel === "stylesheet") log.push("stylesheet");
        if (node instanceof HTMLBodyElement) log.push("body");
      }
    }
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ["data-theme"] });
}

describe("theme", () => {
  // [label, stored value or null for none]
  const stored: [string, string | null][] = [
    ["dark", "dark"],
    ["light", "light"],
    ["other", "Dark"],
    ["empty", ""],
    ["absent", null],
  ];
  const expected = (value: string | null, system: "dark" | "light") =>
    value === "dark" ? "dark" : value ? "light" : system;

  it.each(["dark", "light"] as const)("is chosen before the first paint with a %s system", async (system) => {
    const tab = await site.open("/about", { colorScheme: system });
    await tab.context.addInitScript(observeFirstPaint);
    for (const [label, value] of stored) {
      await tab.page.evaluate(
        ([key, v]) => (v === null ? localStorage.removeItem(key) : localStorage.setItem(key, v)),
        [THEME_KEY, value] as const,
      );
      await tab.page.goto(site.origin + "/list");
      const seen = await tab.page.evaluate(() => ({
        log: (window as unknown as { themeLog: string[] }).themeLog,
        theme: document.documentElement.getAttribute("data-theme"),
      }));
      expect({ label, ...seen }).toEqual({
        label,
        log: ["theme", "stylesheet", "body"],
        theme: expected(value, system),
      });
    }
    await tab.close();
  });

  it("toggles, and the stored choice wins over the system on reload", async () => {
    const tab = await site.open("/", { colorScheme: "dark" });
    const theme = () => tab.page.evaluate(() => document.documentElement.getAttribute("data-theme"));
    expect(await theme()).toBe("dark");
    await tab.page.click("#theme-toggle");
    expect(await theme()).toBe("light");
    await tab.page.reload();
    expect(await theme()).toBe("light");
    await tab.page.click("#theme-toggle");
    await tab.page.reload();
    expect(await theme()).toBe("dark");
    expect(await tab.page.evaluate((key) => localStorage.getItem(key), THEME_KEY)).toBe("dark");
    await tab.close();
  });

  it("works without storage: follows the system and still toggles", async () => {
    const tab = await site.open("/about", { colorScheme: "dark" });
    await tab.context.addInitScript(() => {
      Object.defineProperty(window, "localStorage", {
        get() {
          throw new DOMException("Storage is disabled.", "SecurityError");
        },
      });
    });
    await tab.page.goto(site.origin + "/list");
    const theme = () => tab.page.evaluate(() => document.documentElement.getAttribute("data-theme"));
    expect(await theme()).toBe("dark");
    await tab.page.click("#theme-toggle");
    expect(await theme()).toBe("light");
    await tab.close();
  });
});

// Adds a link to another origin, with a child element to click on, and returns its selector.
async function addOutsideLink(page: import("playwright-core").Page) {
  await page.evaluate(() => {
    const link = document.createElement("a");
    link.id = "outside";
    link.href = "https://example.com/walkthrough";
    link.innerHTML = "<span>Watch</span>";
    document.getElementById("main")!.append(link);
  });
  return "#outside span";
}

describe("inside the desktop shell", () => {
  it("hides website-only links and sends other-origin links to the open-URL command", async () => {
    const tab = await site.open("/about", { bridge: true });
    const { page } = tab;
    expect(await page.getAttribute("html", "data-app")).toBe("desktop");
    expect(await page.locator('header a[href="/download"]').isHidden()).toBe(true);
    expect(await page.locator('footer a[href="/download"]').isHidden()).toBe(true);
    expect(await page.locator("footer").innerText()).not.toContain("·");
    expect(await page.locator('header a[href="/about"]').isVisible()).toBe(true);

    await page.click(await addOutsideLink(page));
    await expect.poll(() => tab.bridgeCalls()).toEqual([
      { command: appNames.openUrlCommand, args: { url: "https://example.com/walkthrough" } },
    ]);
    expect(page.url()).toBe(site.origin + "/about");

    await page.click('header a[href="/list"]');
    await page.waitForURL(site.origin + "/list");
    await tab.close();
  });
});

describe("on the web site", () => {
  it("shows website-only links and leaves other-origin links to the browser", async () => {
    const tab = await site.open("/about");
    const { page } = tab;
    expect(await page.getAttribute("html", "data-app")).toBeNull();
    expect(await page.locator('header a[href="/download"]').isVisible()).toBe(true);
    expect(await page.locator('footer a[href="/download"]').isVisible()).toBe(true);
    const selector = await addOutsideLink(page);
    // Record whether the frame cancelled the click, then cancel it here so the test stays offline.
    await page.evaluate(() =>
      window.addEventListener("click", (event) => {
        (window as unknown as { cancelled: boolean }).cancelled = event.defaultPrevented;
        event.preventDefault();
      }),
    );
    await page.click(selector);
    expect(await page.evaluate(() => (window as unknown as { cancelled: boolean }).cancelled)).toBe(false);
    await tab.close();
  });
});

describe("support menu", () => {
  it("opens, and closes on an outside click and on Escape from inside", async () => {
    const tab = await site.open("/list");
    const { page } = tab;
    const open = () => page.evaluate(() => (document.querySelector("[data-support]") as HTMLDetailsElement).open);
    await page.click("[data-support] summary");
    expect(await open()).toBe(true);
    await page.click("main h1");
    expect(await open()).toBe(false);

    await page.click("[data-support] summary");
    await page.keyboard.press("Escape");
    expect(await open()).toBe(false);
    expect(await page.evaluate(() => document.activeElement?.tagName)).toBe("SUMMARY");

    await page.click("[data-support] summary");
    await page.focus("#theme-toggle");
    await page.keyboard.press("Escape");
    expect(await open()).toBe(true);
    await page.click("[data-support] summary");
    expect(await open()).toBe(false);
    await tab.close();
  });
});

describe("support rim", () => {
  it("stands at the start of its turn until the page is idle, then turns", async () => {
    const tab = await site.open("/");
    const rim = () => {
      const style = getComputedStyle(document.querySelector(".support__pill")!, "::before");
      return `${style.animationName} ${style.animationPlayState}`;
    };
    // Read again on a reload, when the document has been parsed and its scripts have run.
    await tab.context.addInitScript(`document.addEventListener("DOMContentLoaded", () => { window.rimAtStart = (${rim})(); })`);
    await tab.page.reload();
    expect(await tab.page.evaluate("window.rimAtStart")).toBe("support-turn paused");
    await tab.page.waitForSelector("[data-support][data-turning]", { state: "attached" });
    expect(await tab.page.evaluate(rim)).toBe("support-turn running");
    await tab.close();
  });
});

describe("reduced motion", () => {
  it("stops the rim and any endless animation", async () => {
    const tab = await site.open("/", { reducedMotion: "reduce" });
    const seen = await tab.page.evaluate(() => {
      const spinner = document.createElement("div");
      spinner.style.animation = "spin 1s linear infinite";
      document.body.append(spinner);
      const rim = getComputedStyle(document.querySelector(".support__pill")!, "::before");
      return { rim: rim.animationName, spinner: getComputedStyle(spinner).animationIterationCount };
    });
    expect(seen).toEqual({ rim: "none", spinner: "1" });
    await tab.close();
  });
});

describe("policy", () => {
  it.each(["/", "/list", "/problems/two-sum", "/about", "/download"])("%s runs its scripts with no violation", async (path) => {
    const tab = await site.open(path, { bridge: true });
    // The theme shows the inline bootstrap ran; the toggle shows the frame's module ran.
    expect(await tab.page.getAttribute("html", "data-theme")).toBe("light");
    await tab.page.click("#theme-toggle");
    expect(await tab.page.getAttribute("html", "data-theme")).toBe("dark");
    await tab.close();
  });
});
