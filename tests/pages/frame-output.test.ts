// The built frame, read with scripts off: head and body in the frame's order, the same header, footer and
// inline scripts on every page, and the about and download texts and links.
import type { BrowserContext } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { SITE } from "../../site/config";
import { startSite, type Site } from "./harness";

let site: Site;
let context: BrowserContext;

beforeAll(async () => {
  site = await startSite();
  context = await site.browser.newContext({ javaScriptEnabled: false });
});
afterAll(async () => {
  await context?.close();
  await site?.stop();
});

interface Frame {
  head: string[];
  title: string;
  description: string | null;
  ogTitle: string | null;
  ogDescription: string | null;
  canonical: string | null;
  body: string[];
  nav: string[];
  header: string;
  footer: string;
  footerText: string;
  inlineScripts: string[];
}

// Each element as a short descriptor: tag plus the attribute that tells it apart.
async function readFrame(path: string): Promise<Frame> {
  const page = await context.newPage();
  await page.goto(site.origin + path);
  const frame = await page.evaluate(() => {
    const describe = (element: Element) => {
      const tag = element.tagName.toLowerCase();
      const attribute = (name: string) => element.getAttribute(name);
      if (tag === "meta") {
        if (element.hasAttribute("charset")) return "meta charset";
        return `meta ${attribute("name") ?? attribute("property")}`;
      }
      if (tag === "link") return `link ${attribute("rel")}`;
      if (tag === "script") {
        const src = attribute("src");
        return `script ${attribute("type") ?? "classic"} ${src === null ? "inline" : src.replace(/[^/.]+\.js$/, "*.js")}`;
      }
      if (tag === "a") return `a ${attribute("href")}`;
      if (element.id) return `${tag}#${element.id}`;
      return tag;
    };
    const meta = (selector: string) => document.querySelector(selector)?.getAttribute("content") ?? null;
    return {
      head: [...document.head.children].map(describe),
      title: document.title,
      description: meta('meta[name="description"]'),
      ogTitle: meta('meta[property="og:title"]'),
      ogDescription: meta('meta[property="og:description"]'),
      canonical: document.querySelector('link[rel="canonical"]')?.getAttribute("href") ?? null,
      body: [...document.body.children].map(describe),
      nav: [...document.querySelector("header nav")!.children].map(describe),
      header: document.querySelector("header")!.outerHTML,
      footer: document.querySelector("footer")!.outerHTML,
      footerText: document.querySelector("footer")!.textContent!.replace(/\s+/g, " ").trim(),
      inlineScripts: [...document.querySelectorAll("head > script:not([src]), header script:not([src])")].map(
        (script) => script.textContent!,
      ),
    };
  });
  await page.close();
  return frame;
}

const pages = [
  ["/", "index.html", "Coding interview roadmap: Blind 75, Core 150 and more, free | quorpel code"],
  ["/list", "list.html", "All coding interview problems: search by topic and difficulty | quorpel code"],
  ["/about", "about.html", "About quorpel code: credits, licences and privacy"],
  ["/download", "download.html", "Download quorpel code for Windows and Mac"],
] as const;

describe("frame", () => {
  let frames: Map<string, Frame>;
  beforeAll(async () => {
    frames = new Map();
    for (const [path] of pages) frames.set(path, await readFrame(path));
  });

  it.each(pages)("%s has the head and body in order", (path, file, title) => {
    const frame = frames.get(path)!;
    const canonical = SITE.publicOrigin === undefined ? [] : ["link canonical"];
    expect(frame.head.slice(0, frame.head.indexOf("script classic inline") + 1)).toEqual([
      "meta charset",
      "meta viewport",
      "title",
      "meta description",
      ...canonical,
      "meta og:title",
      "meta og:description",
      "meta color-scheme",
      "link icon",
      "script classic inline",
    ]);
    // The frame's sheet follows the theme bootstrap (the roadmap links a second one after it).
    expect(frame.head.slice(frame.head.indexOf("script classic inline") + 1)).toContain("link stylesheet");
    expect([frame.title, frame.ogTitle]).toEqual([title, title]);
    expect(frame.description).toBe(frame.ogDescription);
    expect(frame.description).toBeTruthy();
    expect(frame.canonical).toBe(SITE.publicOrigin === undefined ? null : new URL(file, SITE.publicOrigin).href);
    expect(frame.body).toEqual([
      "a #main",
      "header",
      "main#main",
      "footer",
      "script module /_astro/Base.astro_astro_type_script_index_0_lang.*.js",
    ]);
    expect(frame.nav).toEqual([
      "a /",
      "span",
      "a /list",
      "a /download",
      "a /about",
      "details",
      "script module inline",
      "button#theme-toggle",
    ]);
  });

  it("is the same on every page, inline scripts byte for byte", async () => {
    const [first, ...rest] = [...frames.values()];
    expect(first.inlineScripts).toHaveLength(2);
    for (const frame of rest) {
      expect(frame.header).toBe(first.header);
      expect(frame.footer).toBe(first.footer);
      expect(frame.inlineScripts).toEqual(first.inlineScripts);
    }
    // The wide frame of the problem pages differs in widths only; its scripts are the very same text.
    expect((await readFrame("/problems/two-sum")).inlineScripts).toEqual(first.inlineScripts);
  });

  it("credits our own content in the footer", () => {
    const repository = SITE.contentRepository ? ` in ${SITE.contentRepository.name}` : "";
    expect(frames.get("/about")!.footerText).toBe(
      "Free and open. Your progress stays on this device. Explanations, hints and solutions are written for " +
        `quorpel code and published under the ${SITE.contentLicence}${repository}. Not affiliated with LeetCode. ` +
        "Credits and licences · Windows and Mac app",
    );
  });
});

// The card's blocks as text, and its links.
async function readCard(path: string) {
  const page = await context.newPage();
  await page.goto(site.origin + path);
  const card = await page.evaluate(() => {
    const root = document.querySelector("main > .card")!;
    const text = (element: Element) => element.textContent!.replace(/\s+/g, " ").trim();
    return {
      blocks: [...root.querySelectorAll("h1, h2, p")].map((element) => `${element.tagName.toLowerCase()}: ${text(element)}`),
      links: [...root.querySelectorAll("a")].map((link) => ({
        href: link.getAttribute("href"),
        text: text(link),
        download: link.getAttribute("download"),
        target: link.getAttribute("target"),
      })),
    };
  });
  await page.close();
  return card;
}

describe("about page", () => {
  it("says where the content comes from, its licence and privacy", async () => {
    const repository = SITE.contentRepository;
    const card = await readCard("/about");
    expect(card.blocks).toEqual([
      "h1: About quorpel code",
      "p: A free roadmap for coding-interview practice: 450 problems grouped into topics, four study lists, and a written explanation, hints and solutions for each. Nothing is locked.",
      "h2: The lists",
      "p: Blind 75 is the well-known list of 75 classic problems. Core 150 adds 75 problems to it for broader coverage. Extended 250 adds 100 problems we picked to cover more patterns. All problems is everything in quorpel code.",
      "h2: Credits and licences",
      `p: Problem lists, topics, explanations, hints and solutions are written for quorpel code and published under the ${SITE.contentLicence}${repository ? ` in ${repository.name}` : ""}. Video walkthroughs are embedded from YouTube. Problem statements are not copied: each problem links to its page on LeetCode, or to a free copy on LintCode when LeetCode locks it.`,
      "p: quorpel code is not affiliated with, endorsed by or sponsored by LeetCode. Its name is used only to say where links lead.",
      "p: The roadmap engine (data import, topic tree, progress and streaks) is open source under the MIT License as part of the quorpel tools.",
      "h2: Privacy",
      "p: There are no accounts. Your solved problems, streak and settings are stored only in this browser or this desktop app. You can export them to a file and import them on another device. A video contacts YouTube only after you press its play button.",
    ]);
    expect(card.links).toEqual(
      repository ? [{ href: repository.url, text: repository.name, download: null, target: null }] : [],
    );
  });
});

describe("download page", () => {
  it("describes both platforms and offers only installers whose address is set", async () => {
    const card = await readCard("/download");
    expect(card.blocks).toEqual([
      "h1: Download quorpel code",
      `p: The same roadmap, problems and code runner as this website, in its own window. It works offline, and your progress stays on your computer. Version ${SITE.appVersion}.`,
      "h2: Windows",
      "p: Windows 10 and 11, 64-bit. Installs for your user only, no admin rights needed.",
      "p: Windows may say it protected your PC, because the installer is not signed yet. Choose More info, then Run anyway.",
      "h2: Mac",
      "p: macOS 11 or later, Apple silicon and Intel. Open the file and drag quorpel code to Applications.",
      "p: Signed and checked by Apple.",
    ]);
    const buttons = [
      { href: SITE.downloads.windows, text: "Download for Windows", download: "", target: null },
      { href: SITE.downloads.mac, text: "Download for Mac", download: "", target: null },
    ];
    expect(card.links).toEqual(buttons.filter((button) => button.href !== undefined));
  });
});
