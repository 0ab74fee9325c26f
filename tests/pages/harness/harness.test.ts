import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { assetKey, candidateKeys, contentTypeFor, lookupPath } from "./lookup";
import { composePolicy, hashSource, inlineScripts } from "./policy";
import { DIST, ROOT, startSiteServer, type SiteServer } from "./server";

describe("request to lookup path and keys", () => {
  it.each([
    ["/", "index.html"],
    ["/?topic=graphs", "index.html"],
    ["/list", "list"],
    ["/list/", "list"],
    ["/list?q=x#top", "list"],
    ["/list//", "list/"],
    ["/problems/two%2Dsum", "problems/two-sum"],
    ["/a%zzb", "a%zzb"],
    ["/caf%C3%A9", "café"],
    ["/bad%FF", "bad\uFFFD"],
    ["http://127.0.0.1:9/about", "about"],
  ])("%s gives %j", (target, path) => {
    expect(lookupPath(target)).toBe(path);
  });

  it.each([
    ["problems/two-sum", "/problems/two-sum"],
    ["problems//two-sum/", "/problems/two-sum"],
    ["problems\\two-sum", "/problems/two-sum"],
    ["./problems/./two-sum", "/problems/two-sum"],
    ["../secret", "/../secret"],
    ["", "/"],
  ])("key of %j is %s", (text, key) => {
    expect(assetKey(text)).toBe(key);
  });

  it("tries the path, the page, the folder's page and the start page", () => {
    expect(candidateKeys("list")).toEqual(["/list", "/list.html", "/list/index.html", "/index.html"]);
    expect(candidateKeys("list/")).toEqual(["/list", "/list/.html", "/list/index.html", "/index.html"]);
  });
});

describe("content types", () => {
  const html = new TextEncoder().encode("<!DOCTYPE html><html></html>");
  const bytes = (...values: number[]) => new Uint8Array(values);
  it.each([
    ["list", html, "text/html"],
    ["_astro/app.js", html, "text/javascript"],
    ["files/setup.exe", html, "text/html"],
    ["favicon.ico", html, "text/html"],
    ["favicon.ico", bytes(0, 0, 1, 0), "image/vnd.microsoft.icon"],
    ["INDEX.HTML", html, "text/html"],
    ["x.CSS", html, "text/css"],
    ["pyodide/pyodide.asm.wasm", bytes(0, 0x61, 0x73, 0x6d, 1, 0, 0, 0), "application/wasm"],
    ["_astro/font.woff2", bytes(0x77, 0x4f, 0x46, 0x32, 0, 1, 0, 0), "application/font-woff"],
    ["pyodide/python_stdlib.zip", bytes(0x50, 0x4b, 3, 4), "application/zip"],
    ["sitemap-0.xml", new TextEncoder().encode('\uFEFF  <?xml version="1.0"?>'), "text/xml"],
    ["data.bin", bytes(1, 2, 3), "application/octet-stream"],
    ["notes", bytes(1, 2, 3), "text/html"],
  ])("%s", (path, content, type) => {
    expect(contentTypeFor(content, path)).toBe(type);
  });
});

describe("page policy", () => {
  it("takes the text of inline scripts only, skipping comments and styles", () => {
    const page =
      '<script>one()</script><script type="module" src="/a.js"></script><!-- <script>no()</script> -->' +
      '<style>i{}/* <script>no()</script> */</style><SCRIPT data-x="a>b">two()</SCRIPT>';
    expect(inlineScripts(page)).toEqual(["one()", "two()"]);
  });

  it("hashes as the browser does", () => {
    expect(hashSource("")).toBe("'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  });

  it("appends file hashes, then page hashes, to script-src and leaves the rest alone", () => {
    const policy = composePolicy("default-src 'self'; style-src 'self' 'unsafe-inline'; script-src 'unsafe-eval'", [
      "'sha256-A'",
      "'sha256-B'",
    ]);
    expect(policy).toBe("default-src 'self'; style-src 'self' 'unsafe-inline'; script-src 'unsafe-eval' 'self' 'sha256-A' 'sha256-B'");
    expect(composePolicy("img-src 'self'", ["'sha256-A'"])).toBe("img-src 'self'; script-src 'self' 'sha256-A'");
    expect(composePolicy("script-src 'self'", [])).toBe("script-src 'self'");
  });
});

describe("server over the built site", () => {
  let server: SiteServer;
  beforeAll(async () => {
    server = await startSiteServer();
  });
  afterAll(() => server?.close());

  const get = async (path: string) => {
    const response = await fetch(server.origin + path);
    return {
      status: response.status,
      type: response.headers.get("content-type"),
      policy: response.headers.get("content-security-policy"),
      body: await response.text(),
    };
  };
  const page = (file: string) => readFileSync(join(DIST, file), "utf8");

  it.each([
    ["/", "index.html", "text/html"],
    ["/list", "list.html", "text/html"],
    ["/list/", "list.html", "text/html"],
    ["/list//", "index.html", "text/html"],
    ["/about.html", "about.html", "text/html"],
    ["/no/such/page", "index.html", "text/html"],
    ["/INDEX.HTML", "index.html", "text/html"],
    // a fallback is a page whatever the requested extension
    ["/_astro/missing.js", "index.html", "text/html"],
    ["/notes.txt", "index.html", "text/html"],
    ["/picture.svg", "index.html", "text/html"],
    ["/problems/two-sum.json", "index.html", "text/html"],
  ])("%s serves %s as %s", async (path, file, type) => {
    const response = await get(path);
    expect([response.status, response.type, response.body]).toEqual([200, type, page(file)]);
  });

  it("lists the page's own inline-script hashes after the file hashes", async () => {
    const { policy } = await get("/about");
    const scriptSrc = policy!.split("; ").find((directive) => directive.startsWith("script-src "))!.split(" ");
    const own = inlineScripts(page("about.html")).map(hashSource);
    expect(own.length).toBeGreaterThan(0);
    expect(scriptSrc.slice(-own.length)).toEqual(own);
    expect(scriptSrc.slice(1, 5)).toEqual(["'self'", "'unsafe-inline'", "'unsafe-eval'", "'wasm-unsafe-eval'"]);
  });

  it("sends the worker policy with every script and no policy with other files", async () => {
    const workerPolicy = readFileSync(join(ROOT, "shell/context/worker-security-policy.txt"), "utf8").trim();
    const script = (folder: string, pattern: RegExp) =>
      `/${folder}/` + readdirSync(join(DIST, folder)).find((name) => pattern.test(name));
    for (const path of [script("_astro", /^js-worker\..*\.js$/), script("_astro", /^py-worker\..*\.js$/), "/pyodide/pyodide.mjs"]) {
      const response = await get(path);
      expect([path, response.type, response.policy]).toEqual([path, "text/javascript", workerPolicy]);
    }
    for (const path of ["/favicon.svg", "/pyodide/pyodide-lock.json", "/pyodide/pyodide.asm.wasm"]) {
      expect((await get(path)).policy).toBeNull();
    }
  });
});
