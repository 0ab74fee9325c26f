// How the shell turns a request into a file of the built site and picks its content type. The page tests
// serve dist/ by these rules so that a page behaves here as it does in the app.

/** Request target ("/list?x", or a whole URL) to the lookup path: no query or fragment, one trailing "/"
 * dropped, percent-decoded, one leading "/" dropped, and "index.html" for nothing. */
export function lookupPath(target: string): string {
  let path = target.split(/[?#]/, 1)[0];
  const origin = /^[a-z][a-z0-9+.-]*:\/\/[^/]*/i.exec(path);
  if (origin) path = path.slice(origin[0].length);
  if (path.endsWith("/")) path = path.slice(0, -1);
  path = percentDecode(path);
  if (path === "") return "index.html";
  return path.startsWith("/") ? path.slice(1) : path;
}

/** "%" and two hex digits become that byte; any other "%" stays; the bytes are read as UTF-8. */
export function percentDecode(text: string): string {
  const input = new TextEncoder().encode(text);
  const out: number[] = [];
  for (let i = 0; i < input.length; i++) {
    const hex = String.fromCharCode(input[i + 1] ?? 0, input[i + 2] ?? 0);
    if (input[i] === 0x25 && /^[0-9a-f]{2}$/i.test(hex)) {
      out.push(parseInt(hex, 16));
      i += 2;
    } else {
      out.push(input[i]);
    }
  }
  return new TextDecoder("utf-8").decode(new Uint8Array(out));
}

/** "/" and the non-empty segments, split at "/" and "\", with "." segments dropped; ".." stays. */
export function assetKey(text: string): string {
  return "/" + text.split(/[/\\]/).filter((segment) => segment !== "" && segment !== ".").join("/");
}

/** The keys tried in order: as asked, as a page, as a folder's page, then the start page. */
export function candidateKeys(path: string): string[] {
  return [assetKey(path), assetKey(path + ".html"), assetKey(path + "/index.html"), "/index.html"];
}

export const HTML_TYPE = "text/html";
export const SCRIPT_TYPE = "text/javascript";

const BY_EXTENSION: Record<string, string> = {
  css: "text/css",
  less: "text/css",
  sass: "text/css",
  styl: "text/css",
  csv: "text/csv",
  html: HTML_TYPE,
  js: SCRIPT_TYPE,
  mjs: SCRIPT_TYPE,
  json: "application/json",
  jsonld: "application/ld+json",
  svg: "image/svg+xml",
  txt: "text/plain",
};

const AFTER_CONTENT: Record<string, string> = {
  ico: "image/vnd.microsoft.icon",
  mp4: "video/mp4",
  rtf: "application/rtf",
  bin: "application/octet-stream",
};

const HTML_OPENERS = [
  "<!DOCTYPE HTML", "<HTML", "<HEAD", "<SCRIPT", "<IFRAME", "<H1", "<DIV", "<FONT", "<TABLE", "<A", "<STYLE",
  "<TITLE", "<B", "<BODY", "<BR", "<P", "<!--",
];

function startsWith(bytes: Uint8Array, prefix: number[], at = 0): boolean {
  return prefix.every((byte, i) => bytes[at + i] === byte);
}

function skipWhitespace(bytes: Uint8Array, at: number): number {
  while (at < bytes.length && [0x09, 0x0a, 0x0c, 0x0d, 0x20].includes(bytes[at])) at++;
  return at;
}

const ascii = (text: string) => [...text].map((c) => c.charCodeAt(0));

/** The type that the content's leading bytes give, for the formats this site holds; WebAssembly first, text last. */
export function sniffContentType(bytes: Uint8Array): string | undefined {
  if (startsWith(bytes, [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00])) return "application/wasm";
  if (startsWith(bytes, [...ascii("wOF2"), 0, 1, 0, 0]) || startsWith(bytes, [...ascii("wOFF"), 0, 1, 0, 0])) {
    return "application/font-woff";
  }
  if ([[3, 4], [5, 6], [7, 8]].some((tail) => startsWith(bytes, [0x50, 0x4b, ...tail]))) return "application/zip";
  const text = skipWhitespace(bytes, 0);
  const head = new TextDecoder("latin1").decode(bytes.subarray(text, text + 16)).toUpperCase();
  for (const opener of HTML_OPENERS) {
    const next = head.charAt(opener.length);
    if (head.startsWith(opener) && (next === " " || next === ">")) return HTML_TYPE;
  }
  const xml = skipWhitespace(bytes, startsWith(bytes, [0xef, 0xbb, 0xbf]) ? 3 : 0);
  if (startsWith(bytes, ascii("<?xml"), xml)) return "text/xml";
  return undefined;
}

/** Content type from the lookup path's extension, else from the content, else the short fallback table. */
export function contentTypeFor(bytes: Uint8Array, path: string): string {
  const extension = path.slice(path.lastIndexOf(".") + 1).toLowerCase();
  return BY_EXTENSION[extension] ?? sniffContentType(bytes) ?? AFTER_CONTENT[extension] ?? HTML_TYPE;
}

/** The type a response carries: a fallback (any key but the path's own) is a page, whatever the extension. */
export function servedType(bytes: Uint8Array, path: string, matchedKey: string): string {
  return matchedKey === assetKey(path) ? contentTypeFor(bytes, path) : HTML_TYPE;
}
