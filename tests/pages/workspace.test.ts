// The solving workspace on real problem pages: drafts, runs and verdicts, marking solved, the split and the
// small-screen switch.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { SHOWN_CHARS, VALUE_CUT_NOTE } from "../../site/runner/limits";
import { replaceCode } from "./editor";
import { fillStorage } from "./full-storage";
import { startSite, type Site, type Tab } from "./harness";

// The first Python run loads the runtime, which takes seconds and far more on a busy machine.
vi.setConfig({ testTimeout: 180_000, hookTimeout: 180_000 });

const PYTHON_TWO_SUM = `class Solution:
    def twoSum(self, nums, target):
        seen = {}
        for i, n in enumerate(nums):
            if target - n in seen:
                return [seen[target - n], i]
            seen[n] = i
`;

const JAVASCRIPT_TWO_SUM = `function twoSum(nums, target) {
  const seen = new Map();
  for (let i = 0; i < nums.length; i++) {
    if (seen.has(target - nums[i])) return [i, seen.get(target - nums[i])];
    seen.set(nums[i], i);
  }
}
`;

let site: Site;
beforeAll(async () => (site = await startSite()));
afterAll(() => site?.stop());

const editor = (page: Page) => page.locator(".cm-content");
const editorText = (page: Page) =>
  page.evaluate(() => [...document.querySelectorAll(".cm-content .cm-line")].map((line) => line.textContent).join("\n"));


/** The verdict's title once the run has ended; the wait is a hang guard, not a speed target. */
async function verdictOf(page: Page, timeout = 120_000): Promise<string | null> {
  const title = page.getByText(/^(Accepted|Wrong answer|Runtime error|Time limit exceeded|Error)$/);
  await title.waitFor({ timeout });
  return title.textContent();
}

/** A case button of the result tab; the hidden mark follows the number. */
const caseButton = (page: Page, n: number, mark: "passed" | "failed") => page.getByRole("button", { name: new RegExp(`^Case ${n}\\s*, ${mark}$`) });

const storedDraft = (page: Page, language: string) =>
  page.evaluate((key) => localStorage.getItem(key), `quorpel-code:code:two-sum:${language}`);

async function openTwoSum(options: Parameters<Site["open"]>[1] = {}): Promise<Tab> {
  const tab = await site.open("/problems/two-sum", options);
  await editor(tab.page).waitFor({ state: "attached" });
  return tab;
}

async function today(page: Page): Promise<string> {
  return page.evaluate(() => {
    const d = new Date();
    return `${String(d.getFullYear()).padStart(4, "0")}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
  });
}

describe("running two-sum", () => {
  it.each([
    ["Python", {}, PYTHON_TWO_SUM, (page: Page) => page.getByRole("button", { name: /^Run/ }).click()],
    ["JavaScript", { "quorpel-code:run-language": "javascript" }, JAVASCRIPT_TWO_SUM, (page: Page) => page.keyboard.press("Control+Enter")],
  ])("a correct solution in %s is accepted and marks the problem solved", async (_, storage, code, run) => {
    const tab = await openTwoSum({ storage });
    const { page } = tab;
    await replaceCode(page, code);
    await run(page);
    await page.getByText("Accepted", { exact: true }).waitFor({ timeout: 120_000 });
    expect(await page.getByText("Marked solved").isVisible()).toBe(true);
    for (const n of [1, 2, 3]) expect(await caseButton(page, n, "passed").count()).toBe(1);
    const day = await today(page);
    const progress = JSON.parse((await page.evaluate(() => localStorage.getItem("quorpel-code:progress")))!);
    expect(progress.solved).toEqual({ "two-sum": day });
    // The same page's solved toggle follows at once.
    await page.getByRole("button", { name: "Mark Two Sum as solved" }).filter({ hasText: `Solved ${day}` }).waitFor({ timeout: 5_000 });
    await tab.close();
  });

  it("shows which case a wrong answer failed, with the output and the expected value", async () => {
    const tab = await openTwoSum({ storage: { "quorpel-code:run-language": "javascript" } });
    const { page } = tab;
    await replaceCode(page, "function twoSum(nums, target) {\n  return [0, 1];\n}\n");
    await page.getByRole("button", { name: /^Run/ }).click();
    await page.getByText("Wrong answer", { exact: true }).waitFor({ timeout: 60_000 });
    const case2 = caseButton(page, 2, "failed");
    expect(await case2.getAttribute("aria-pressed")).toBe("true");
    expect(await caseButton(page, 1, "passed").getAttribute("aria-pressed")).toBe("false");
    const values = page.locator('[data-slot="tabs-content"] pre');
    expect(await values.allTextContents()).toEqual(["[0,1]", "[0,3]"]);
    expect(await page.evaluate(() => localStorage.getItem("quorpel-code:progress"))).toBeNull();
    await tab.close();
  });
});

describe("results too large to show", () => {
  it.each([
    // Cheap to build, so that the run is about its result rather than the machine's speed.
    ["Python", {}, "class Solution:\n    def twoSum(self, nums, target):\n        return [7] * 5_000_000\n"],
    ["JavaScript", { "quorpel-code:run-language": "javascript" }, "function twoSum(nums, target) {\n  return new Array(5_000_000).fill(7);\n}\n"],
  ])("five million numbers in %s are judged Wrong answer and shown cut, and the page answers at once", async (_, storage, code) => {
    const tab = await openTwoSum({ storage });
    const { page } = tab;
    await replaceCode(page, code);
    await page.getByRole("button", { name: /^Run/ }).click();
    // Before, such a run froze the page for minutes or for good, or ran out of time while its result travelled.
    expect(await verdictOf(page)).toBe("Wrong answer");
    const output = page.locator('[data-slot="tabs-content"] pre').first();
    const shown = (await output.textContent())!;
    expect(shown.startsWith("[7,7,7,7,")).toBe(true);
    expect(shown.endsWith(VALUE_CUT_NOTE)).toBe(true);
    expect(shown.length).toBe(SHOWN_CHARS + VALUE_CUT_NOTE.length);
    await caseButton(page, 2, "failed").click();
    expect(await caseButton(page, 2, "failed").getAttribute("aria-pressed")).toBe("true");
    await tab.close();
  });
});

describe("Python between runs", () => {
  // Python loads twice here (at first and after the stopped run), each far slower on a busy machine.
  it("keeps a run's damage to shared modules in that run, and says so while Python restarts after a stopped run", { timeout: 400_000 }, async () => {
    const tab = await openTwoSum();
    const { page } = tab;
    const run = async (code: string, verdict: string) => {
      await replaceCode(page, code);
      await page.getByRole("button", { name: /^Run/ }).click();
      expect(await verdictOf(page)).toBe(verdict);
    };
    await run("import builtins, json\njson.loads = None\nbuiltins.enumerate = None\ndef twoSum(nums, target):\n    return []\n", "Wrong answer");
    await run(PYTHON_TWO_SUM, "Accepted");
    // The replacement's runtime files are held back until the run below has said why it waits: a replacement
    // that loads quickly could otherwise be ready before that run is asked for.
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    await tab.context.route(/\/pyodide\//, async (route) => {
      await held;
      await route.continue();
    });
    await run("def twoSum(nums, target):\n    while True:\n        pass\n", "Time limit exceeded");
    // The replacement is loading now; a run asked for meanwhile waits for it and says why.
    await replaceCode(page, PYTHON_TWO_SUM);
    await page.getByRole("button", { name: /^Run/ }).click();
    await page.getByText(/^Starting Python again, because the last run was stopped\./).waitFor({ timeout: 10_000 });
    release();
    expect(await verdictOf(page, 180_000)).toBe("Accepted");
    await tab.close();
  });
});

describe("full storage", () => {
  const NOT_SAVED = /^Your progress could not be saved: the storage on this device is full\. Free some space, /;

  it("says that an accepted run's solve could not be saved, and the solved button shows the truth and says why", async () => {
    const tab = await openTwoSum({ storage: { "quorpel-code:run-language": "javascript" } });
    const { page } = tab;
    await replaceCode(page, JAVASCRIPT_TWO_SUM);
    await fillStorage(page);
    await page.getByRole("button", { name: /^Run/ }).click();
    expect(await verdictOf(page)).toBe("Accepted");
    const pane = page.locator('[data-slot="tabs-content"]');
    expect(await pane.getByRole("alert").textContent()).toMatch(NOT_SAVED);
    expect(await page.getByText("Marked solved").count()).toBe(0);
    expect(await page.evaluate(() => localStorage.getItem("quorpel-code:progress"))).toBeNull();

    const toggle = page.getByRole("button", { name: "Mark Two Sum as solved" });
    expect((await toggle.textContent())?.trim()).toBe("Mark solved");
    await toggle.click();
    expect([await toggle.getAttribute("aria-pressed"), (await toggle.textContent())?.trim()]).toEqual(["false", "Mark solved"]);
    expect(await page.locator("header").getByRole("alert").textContent()).toMatch(NOT_SAVED);
    await tab.close();
  });
});

describe("starting Python ahead", () => {
  it.each([
    ["Python", {}, true],
    ["JavaScript", { "quorpel-code:run-language": "javascript" }, false],
  ])("a page that opens in %s starts the Python worker once idle: %s", async (_, storage, starts) => {
    const tab = await openTwoSum({ storage });
    // No focus and no run: the page is only left alone.
    await tab.page.waitForTimeout(3_000);
    const worker = () => tab.page.workers().some((w) => /\/_astro\/py-worker\.[\w-]+\.js$/.test(w.url()));
    if (starts) await expect.poll(worker, { timeout: 60_000 }).toBe(true);
    else expect(worker()).toBe(false);
    await tab.close();
  });
});

describe("drafts", () => {
  it("starts a fresh problem with starter code, keeps each language's draft and keeps it over a reload", async () => {
    const tab = await openTwoSum();
    const { page } = tab;
    expect(await editorText(page)).toBe(
      "from typing import List\n\n\nclass Solution:\n    def twoSum(self, nums: List[int], target: int) -> List[int]:\n        pass\n",
    );
    expect(await storedDraft(page, "python")).toBeNull();
    await replaceCode(page, "# mine\n");
    expect(await storedDraft(page, "python")).toBe("# mine\n");

    await page.getByRole("combobox", { name: "Language" }).click();
    await page.getByRole("option", { name: "JavaScript" }).click();
    expect(await editorText(page)).toContain("function twoSum(nums, target) {");
    await replaceCode(page, "// mine\n");
    expect(await storedDraft(page, "javascript")).toBe("// mine\n");

    await page.reload();
    await editor(page).waitFor();
    expect(await editorText(page)).toBe("// mine\n");
    await page.getByRole("combobox", { name: "Language" }).click();
    await page.getByRole("option", { name: "Python" }).click();
    expect(await editorText(page)).toBe("# mine\n");

    // Reset brings the starter back for this language only.
    await page.getByRole("button", { name: "Reset to the starting code" }).click();
    expect(await editorText(page)).toContain("class Solution:");
    expect(await storedDraft(page, "python")).toBeNull();
    expect(await storedDraft(page, "javascript")).toBe("// mine\n");
    await tab.close();
  });

  it("keeps the text and says what to do when the draft cannot be stored", async () => {
    const tab = await openTwoSum();
    const { page } = tab;
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key: string, value: string) {
        if (key.startsWith("quorpel-code:code:")) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        setItem.call(this, key, value);
      };
    });
    await replaceCode(page, "# not kept\n");
    expect(await editorText(page)).toBe("# not kept\n");
    expect(await page.getByRole("status").textContent()).toContain("Copy it somewhere safe");
    expect(await storedDraft(page, "python")).toBeNull();
    await tab.close();
  });

  it("takes a paste of 1 MB and goes on storing every edit", async () => {
    const tab = await openTwoSum();
    const { page } = tab;
    const big = ("# " + "x".repeat(98) + "\n").repeat(10_000);
    await replaceCode(page, big);
    await page.keyboard.press("ControlOrMeta+End");
    await page.keyboard.type("yz");
    expect(await editor(page).locator(".cm-line").last().textContent()).toBe("yz");
    // A draft this large is stored once typing pauses.
    await expect.poll(async () => (await storedDraft(page, "python"))?.length, { timeout: 10_000 }).toBe(big.length + 2);
    await tab.close();
  });
});

describe("problems that cannot be run", () => {
  it("disables Run and says why, and still starts with a comment line", async () => {
    const tab = await site.open("/problems/min-stack");
    const { page } = tab;
    await editor(page).waitFor();
    expect(await editorText(page)).toBe("# Write your solution here.\n");
    expect(await page.getByRole("button", { name: /^Run/ }).isDisabled()).toBe(true);
    expect(await page.getByText(/^Run is not available for this problem yet/).isVisible()).toBe(true);
    // The editor follows the site's theme while the page is open.
    const themed = page.locator('[aria-label="Python code"]');
    expect(await themed.getAttribute("class")).toContain("cm-theme-light");
    await page.locator("#theme-toggle").click();
    await page.locator('[aria-label="Python code"].cm-theme-dark').waitFor({ timeout: 5_000 });
    await tab.close();
  });
});

describe("layout", () => {
  const box = async (page: Page, selector: string) => (await page.locator(selector).boundingBox())!;

  it("puts the columns side by side at 46 and 54 percent, resizable within their minimums", async () => {
    const tab = await openTwoSum({ viewport: { width: 1280, height: 860 } });
    const { page } = tab;
    expect(await page.getByRole("radiogroup", { name: "Show" }).isVisible()).toBe(false);
    const group = await box(page, ".workspace > [data-group]");
    const panels = page.locator(".workspace > [data-group] > [data-panel]");
    const problem = (await panels.nth(0).boundingBox())!;
    expect(problem.width / group.width).toBeGreaterThan(0.43);
    expect(problem.width / group.width).toBeLessThan(0.47);
    // The workspace ends at the window's bottom edge, less the main area's padding.
    expect(Math.abs(group.y + group.height - (860 - 12))).toBeLessThan(2);

    const handle = await box(page, ".workspace > [data-group] > [role=separator]");
    await page.mouse.move(handle.x + handle.width / 2, handle.y + handle.height / 2);
    await page.mouse.down();
    await page.mouse.move(group.x + 10, handle.y + handle.height / 2, { steps: 8 });
    await page.mouse.up();
    const narrowed = (await panels.nth(0).boundingBox())!;
    expect(narrowed.width / group.width).toBeGreaterThan(0.27);
    expect(narrowed.width / group.width).toBeLessThan(0.3);
    await tab.close();
  });

  it("shows one column at a time on a small screen, switched from the top", async () => {
    const tab = await openTwoSum({ viewport: { width: 700, height: 800 } });
    const { page } = tab;
    const show = page.getByRole("radiogroup", { name: "Show" });
    expect(await show.isVisible()).toBe(true);
    expect(await page.getByRole("heading", { name: "Two Sum" }).isVisible()).toBe(true);
    expect(await editor(page).isVisible()).toBe(false);

    await page.evaluate(() => window.scrollTo(0, 400));
    await page.getByRole("radio", { name: "Code" }).click();
    expect(await page.getByRole("radio", { name: "Code" }).getAttribute("aria-checked")).toBe("true");
    expect(await editor(page).isVisible()).toBe(true);
    expect(await page.getByRole("heading", { name: "Two Sum" }).isVisible()).toBe(false);
    expect(await page.evaluate(() => window.scrollY)).toBe(0);
    // The selected option is the one tab stop; Enter changes nothing.
    expect(await page.getByRole("radio", { name: "Code" }).getAttribute("tabindex")).toBe("0");
    expect(await page.getByRole("radio", { name: "Problem" }).getAttribute("tabindex")).toBe("-1");
    await page.keyboard.press("Enter");
    expect(await page.getByRole("radio", { name: "Code" }).getAttribute("aria-checked")).toBe("true");
    const codePanel = page.locator(".workspace > [data-group] > [data-panel]").nth(1);
    const code = (await codePanel.locator(":scope > div").boundingBox())!;
    expect(Math.abs(code.height - (800 - 9.5 * 16))).toBeLessThan(2);
    // The card spans the column, however short the code's lines are.
    expect(code.width).toBeCloseTo((await codePanel.boundingBox())!.width, 0);

    // The arrow keys move the selection as well, and the choice survives a wider window.
    await page.keyboard.press("ArrowRight");
    expect(await page.getByRole("radio", { name: "Problem" }).getAttribute("aria-checked")).toBe("true");
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("Problem");
    await page.keyboard.press("ArrowLeft");
    await page.setViewportSize({ width: 1280, height: 800 });
    expect(await page.getByRole("heading", { name: "Two Sum" }).isVisible()).toBe(true);
    await page.setViewportSize({ width: 700, height: 800 });
    expect(await page.getByRole("heading", { name: "Two Sum" }).isVisible()).toBe(false);
    await tab.close();
  });
});
