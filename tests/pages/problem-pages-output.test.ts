// The built problem pages, the roadmap and list frames and the sitemaps, read as files: every page's head
// texts, island props, inline scripts and links against the records they come from; and a second build that
// must be byte for byte the same.
import { spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { PROBLEMS } from "../../site/catalogue/catalogue";
import { readSiteContent } from "../../site/catalogue/content-source";
import { decodeIslandProps, encodeIslandProps, escapePropsAttribute, type PropValue } from "../../site/catalogue/island-props";
import { problemPageDescription, problemPageTitle, problemPanels, sourceLink } from "../../site/catalogue/page";
import { CODE_TABS, PANE_TABS, VIDEO_EMBED } from "../../site/catalogue/page-scripts";
import type { ProblemContent } from "../../site/catalogue/problem-content";
import { sitemapIndexXml, sitemapXml } from "../../site/catalogue/sitemap";
import { SITE } from "../../site/config";
import { DIST, ROOT } from "./harness";

const read = (file: string) => readFileSync(path.join(DIST, file), "utf8");
const decodeText = (text: string) => text.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&amp;/g, "&");

interface Island { attributes: Map<string, string>; raw: string }

function islands(html: string): Island[] {
  return [...html.matchAll(/<astro-island ([^>]*)>/g)].map((m) => ({
    raw: m[1],
    attributes: new Map([...m[1].matchAll(/([a-z-]+)(?:="([^"]*)")?/g)].map((a) => [a[1], a[2] ?? ""])),
  }));
}

function meta(html: string, attribute: string, name: string): string | null {
  const m = new RegExp(`<meta ${attribute}="${name}" content="([^"]*)"`).exec(html);
  return m ? decodeText(m[1]) : null;
}

/** The text of each inline script, in document order (the pages' scripts never contain "</script"). */
const inlineScripts = (html: string) => [...html.matchAll(/<script(?:\s[^>]*)?>([\s\S]*?)<\/script>/g)].map((m) => m[1]).filter((text) => text !== "");

const plain = (value: unknown) => JSON.parse(JSON.stringify(value)) as PropValue;

let contents: ReadonlyMap<string, ProblemContent>;
beforeAll(() => {
  contents = readSiteContent().contents;
});

describe("problem pages", () => {
  it("one page per catalogue record, and no other", () => {
    expect(readdirSync(path.join(DIST, "problems")).sort()).toEqual(PROBLEMS.map((p) => `${p.slug}.html`).sort());
  });

  it("head texts, canonical address and outside link follow the record", () => {
    for (const problem of PROBLEMS) {
      const html = read(`problems/${problem.slug}.html`);
      const content = contents.get(problem.slug)!;
      const title = problemPageTitle(problem);
      const description = problemPageDescription(problem, content.solutions.length);
      expect(decodeText(/<title>([^<]*)<\/title>/.exec(html)![1]), problem.slug).toBe(title);
      expect([meta(html, "name", "description"), meta(html, "property", "og:title"), meta(html, "property", "og:description")]).toEqual([description, title, description]);
      const canonical = /<link rel="canonical" href="([^"]*)"/.exec(html)?.[1] ?? null;
      expect(canonical).toBe(SITE.publicOrigin === undefined ? null : new URL(`problems/${problem.slug}.html`, SITE.publicOrigin).href);
      const link = sourceLink(content);
      expect(html).toContain(`href="${link.href}" target="_blank" rel="noopener">${link.text}</a>`);
    }
  });

  it("a topic label with an ampersand is escaped in the description and the breadcrumb", () => {
    const html = read("problems/two-sum.html");
    expect(html).toContain('content="Two Sum (Easy, Arrays &amp; Hashing): the problem');
    expect(html).toContain('<a href="/?topic=arrays-hashing" class="underline-offset-4 hover:underline">Arrays &amp; Hashing</a>');
  });

  it("carries Workspace, SolvedToggle and CodePane with props that decode to the records", () => {
    for (const problem of PROBLEMS) {
      const html = read(`problems/${problem.slug}.html`);
      const found = islands(html);
      expect(found.map((i) => [i.attributes.get("component-export"), i.attributes.get("client")]), problem.slug).toEqual([
        ["Workspace", "load"], ["SolvedToggle", "load"], ["CodePane", "only"],
      ]);
      const expected: Record<string, PropValue>[] = [
        {},
        { slug: problem.slug, title: problem.title },
        { slot: "code", slug: problem.slug, runnable: plain(contents.get(problem.slug)!.runnable) },
      ];
      found.forEach((island, k) => {
        const text = island.attributes.get("props")!;
        expect(text).toBe(escapePropsAttribute(encodeIslandProps(expected[k])));
        expect(text.replace(/&quot;/g, "")).not.toMatch(/&/);
        expect(decodeIslandProps(decodeText(text))).toEqual(expected[k]);
      });
      expect(html).toContain('<template data-astro-template="fallback"><div class="grid h-full min-h-[60vh] place-items-center text-sm text-[var(--ink-soft)]">Loading the editor…</div></template>');
    }
  });

  it("has the panels its content has, code group ids unique, and the neighbour links of its topic", () => {
    for (const problem of PROBLEMS) {
      const html = read(`problems/${problem.slug}.html`);
      const content = contents.get(problem.slug)!;
      expect([...html.matchAll(/ id="tab-([a-z]+)"/g)].map((m) => m[1]), problem.slug).toEqual(problemPanels(content));
      const groups = [...html.matchAll(/ id="tabs-([a-z0-9]+)-tab-0"/g)].map((m) => m[1]);
      expect(new Set(groups).size).toBe(groups.length);
      for (const id of groups) expect(id).toMatch(/^[a-z0-9]{7}$/);
      const nav = /<nav aria-label="Next and previous problem in this topic"[^>]*>(.*?)<\/nav>/s.exec(html)![1];
      const links = [...nav.matchAll(/href="([^"]*)"/g)].map((m) => m[1]);
      const { previous, next } = content.neighbours;
      expect(links).toEqual([previous, next].filter((n) => n !== null).map((n) => `/problems/${n!.slug}`));
      expect(nav.startsWith("<span></span>")).toBe(previous === null);
    }
  });

  it("inline scripts: the same texts on every page of a kind, the language tabs only where there are code groups", () => {
    const lists = new Map<string, string[]>();
    for (const problem of PROBLEMS) {
      const scripts = inlineScripts(read(`problems/${problem.slug}.html`));
      const content = contents.get(problem.slug)!;
      const hasGroups = content.explanation !== null || content.solutions.length > 0;
      const own = scripts.filter((s) => s === CODE_TABS || s === PANE_TABS || s === VIDEO_EMBED);
      expect(own, problem.slug).toEqual(hasGroups ? [CODE_TABS, PANE_TABS, VIDEO_EMBED] : [PANE_TABS, VIDEO_EMBED]);
      const kind = String(hasGroups);
      if (!lists.has(kind)) lists.set(kind, scripts);
      expect(scripts).toEqual(lists.get(kind));
    }
    expect(lists.get("true")).toHaveLength(8);
  });
});

describe("roadmap and list frames", () => {
  it("carry the whole catalogue, in order, as the same attribute text", () => {
    const [roadmap] = islands(read("index.html"));
    const [table] = islands(read("list.html"));
    expect([roadmap.attributes.get("component-export"), table.attributes.get("component-export")]).toEqual(["RoadmapApp", "ProblemTable"]);
    const text = roadmap.attributes.get("props")!;
    expect(table.attributes.get("props")).toBe(text);
    expect(text).toBe(escapePropsAttribute(encodeIslandProps({ problems: plain(PROBLEMS) })));
    expect(decodeIslandProps(decodeText(text))).toEqual({ problems: plain(PROBLEMS) });
  });
});

describe("sitemaps", () => {
  it("list the page addresses in natural order once the public origin is configured", () => {
    const origin = SITE.publicOrigin?.replace(/\/$/, "");
    const files = ["sitemap-index.xml", "sitemap-0.xml"];
    if (origin === undefined) {
      for (const file of files) expect(existsSync(path.join(DIST, file))).toBe(false);
      return;
    }
    expect(read("sitemap-index.xml")).toBe(sitemapIndexXml(origin));
    expect(read("sitemap-0.xml")).toBe(sitemapXml(origin, PROBLEMS));
  });
});

describe("reproducible build", () => {
  const scratch = mkdtempSync(path.join(tmpdir(), "quorpel-build-"));
  afterAll(() => rmSync(scratch, { recursive: true, force: true }));

  const build = (outDir: string) => {
    const run = spawnSync(process.execPath, [path.join(ROOT, "node_modules/astro/bin/astro.mjs"), "build", "--outDir", outDir], {
      cwd: ROOT,
      encoding: "utf8",
      env: { ...process.env, PATH: `${path.join(ROOT, "node_modules/.bin")}:${process.env.PATH}` },
    });
    expect(run.status, run.stderr).toBe(0);
  };

  const digests = (dir: string) => {
    const out = new Map<string, string>();
    const walk = (sub: string) => {
      for (const entry of readdirSync(path.join(dir, sub), { withFileTypes: true })) {
        const rel = path.join(sub, entry.name);
        if (entry.isDirectory()) walk(rel);
        else out.set(rel, createHash("sha256").update(readFileSync(path.join(dir, rel))).digest("hex"));
      }
    };
    walk("");
    return out;
  };

  it("two builds write the same bytes", { timeout: 600_000 }, () => {
    const [a, b] = [path.join(scratch, "a"), path.join(scratch, "b")];
    build(a);
    build(b);
    const first = digests(a);
    const second = digests(b);
    expect(first.size).toBeGreaterThan(454);
    const differing = [...new Set([...first.keys(), ...second.keys()])].filter((f) => first.get(f) !== second.get(f));
    expect(differing).toEqual([]);
  });
});
