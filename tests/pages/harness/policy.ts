// The Content-Security-Policy the shell sends with every page: the configured policy with, in script-src,
// the hashes of the site's script files first and then those of the page's own inline scripts.
import { createHash } from "node:crypto";

/** "'sha256-" + Base64 of the SHA-256 digest + "'". */
export function hashSource(content: string | Uint8Array): string {
  return `'sha256-${createHash("sha256").update(content).digest("base64")}'`;
}

/** The text of every script element that has any, in document order; comments and style text are skipped. */
export function inlineScripts(html: string): string[] {
  const scripts: string[] = [];
  const lower = html.toLowerCase();
  // One global search over the page (a hand-stepped index loop here was miscompiled into an endless one by the
  // pinned Node's optimiser after some hundred pages).
  const next = /<!--|<(script|style)(?=[\s/>])/g;
  for (let found = next.exec(lower); found; found = next.exec(lower)) {
    if (!found[1]) {
      const end = lower.indexOf("-->", found.index + 4);
      if (end < 0) break;
      next.lastIndex = end + 3;
      continue;
    }
    const startEnd = endOfStartTag(html, found.index);
    const close = lower.indexOf(`</${found[1]}`, startEnd);
    const text = html.slice(startEnd, close < 0 ? html.length : close);
    if (found[1] === "script" && text !== "") scripts.push(text);
    if (close < 0) break;
    next.lastIndex = close + 2;
  }
  return scripts;
}

// Index just after the start tag's ">", stepping over quoted attribute values.
function endOfStartTag(html: string, from: number): number {
  let quote = "";
  for (let i = from; i < html.length; i++) {
    const c = html[i];
    if (quote) {
      if (c === quote) quote = "";
    } else if (c === '"' || c === "'") {
      quote = c;
    } else if (c === ">") {
      return i + 1;
    }
  }
  return html.length;
}

/** Directive name to its sources, in the configured order; a later directive of the same name wins. */
export function parsePolicy(text: string): Map<string, string[]> {
  const directives = new Map<string, string[]>();
  for (const part of text.split(";")) {
    const words = part.trim().split(" ").filter((word) => word !== "");
    if (words.length > 0) directives.set(words[0], words.slice(1));
  }
  return directives;
}

/** The configured policy with the hashes appended to script-src ("'self'" first if it is missing). */
export function composePolicy(configured: string, scriptHashes: string[]): string {
  const directives = parsePolicy(configured);
  if (scriptHashes.length > 0) {
    const sources = directives.get("script-src") ?? [];
    if (!sources.includes("'self'")) sources.push("'self'");
    directives.set("script-src", [...sources, ...scriptHashes]);
  }
  return [...directives].map(([name, sources]) => [name, ...sources].join(" ")).join("; ");
}
