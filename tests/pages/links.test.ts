// Every address that a built page names (links, sources, island modules) leads to a file of the site, found by
// the shell's lookup without falling back to the start page: no button saves the roadmap as an installer.
import { readdirSync, readFileSync } from "node:fs";
import { join, relative, sep } from "node:path";
import { describe, expect, it } from "vitest";
import { DIST } from "./harness";
import { candidateKeys, lookupPath } from "./harness/lookup";

const ATTRIBUTES = ["href", "src", "component-url", "renderer-url", "before-hydration-url"];
const ORIGIN = "http://site.invalid";

/** The addresses of the page's own origin that it names and no file answers. */
function missingTargets(html: string, pageAddress: string, exists: (key: string) => boolean): string[] {
  const missing: string[] = [];
  for (const [, , value] of html.matchAll(new RegExp(`\\s(${ATTRIBUTES.join("|")})="([^"]*)"`, "g"))) {
    const target = new URL(value.replace(/&amp;/g, "&"), ORIGIN + pageAddress);
    if (target.origin !== ORIGIN) continue;
    const keys = candidateKeys(lookupPath(target.pathname)).slice(0, -1);
    if (!keys.some(exists)) missing.push(target.pathname);
  }
  return missing;
}

function builtFiles(): Set<string> {
  const files = new Set<string>();
  const walk = (folder: string) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) walk(path);
      else files.add("/" + relative(DIST, path).split(sep).join("/"));
    }
  };
  walk(DIST);
  return files;
}

describe("addresses named by the built pages", () => {
  it("finds a link to a file that is not built", () => {
    const html = '<a href="/files/app-setup.exe" download="">x</a><a href="/list?q=a&amp;b">y</a><a href="https://x.test/a">z</a>';
    expect(missingTargets(html, "/download", (key) => key === "/list.html")).toEqual(["/files/app-setup.exe"]);
  });

  it("all lead to built files", () => {
    const files = builtFiles();
    const pages = [...files].filter((key) => key.endsWith(".html"));
    expect(pages.length).toBe(454);
    const missing = pages.flatMap((page) => {
      const address = page === "/index.html" ? "/" : page.slice(0, -".html".length);
      return missingTargets(readFileSync(join(DIST, page), "utf8"), address, (key) => files.has(key)).map((target) => `${page}: ${target}`);
    });
    expect(missing).toEqual([]);
  });
});
