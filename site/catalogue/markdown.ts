// Markdown of statements and explanations: parsed with positions for the content checks, rendered to HTML for
// the pages. Headings get no ids and quotes and dashes stay as typed; raw HTML passes through only when the
// checks found nothing but allowed tags in it.
import { defineMdastPlugin, markdownToHtml, markdownToMdast } from "satteri";
import type { Issue } from "./issues.ts";

const FEATURES = {
  gfm: { footnotes: false },
  frontmatter: false,
  math: false,
  smartPunctuation: false,
  headingAttributes: false,
  attributes: false,
} as const;

export interface MdNode {
  type: string;
  value?: string;
  depth?: number;
  lang?: string | null;
  url?: string;
  ordered?: boolean | null;
  children?: MdNode[];
  position?: { start: { line: number }; end: { line: number } };
}

export function parseMarkdown(source: string): MdNode[] {
  return (markdownToMdast(source, { features: FEATURES }) as unknown as MdNode).children ?? [];
}

/**
 * An address written as plain text (an e-mail or web address in a task's example data) that the parser made
 * into a link; the pages show it as the text it is.
 */
function isBareAddress(url: string, text: string): boolean {
  return [url, url.replace(/^mailto:/, ""), url.replace(/^http:\/\//, "")].includes(text);
}

const BARE_ADDRESSES_AS_TEXT = defineMdastPlugin({
  name: "bare-addresses-as-text",
  link(node, ctx) {
    const text = ctx.textContent(node);
    if (isBareAddress(node.url, text)) ctx.replaceNode(node, { type: "text", value: text });
  },
});

export function renderMarkdown(source: string): string {
  return markdownToHtml(source, { features: FEATURES, mdastPlugins: [BARE_ADDRESSES_AS_TEXT] }).html;
}

/** Tags that content may write as raw HTML; none of them may carry attributes. */
export const ALLOWED_HTML_TAGS: ReadonlySet<string> = new Set([
  "b", "br", "code", "em", "i", "kbd", "li", "ol", "p", "pre", "strong", "sub", "sup", "ul",
]);

const TAG = /<!--[\s\S]*?-->|<(\/?)([A-Za-z][A-Za-z0-9-]*)([^>]*)>|</g;

/** Problems with the raw HTML of one fragment: tags outside the allow-list, attributes, stray "<". */
export function htmlProblems(html: string): string[] {
  const found: string[] = [];
  for (const m of html.matchAll(TAG)) {
    if (m[0].startsWith("<!--")) continue;
    if (m[2] === undefined) { found.push('a "<" that starts no allowed tag (write &lt; or use inline code)'); continue; }
    const name = m[2].toLowerCase();
    if (!ALLOWED_HTML_TAGS.has(name)) found.push(`raw HTML tag <${name}> is not allowed`);
    else if (m[3].replace("/", "").trim() !== "") found.push(`raw HTML tag <${name}> may not carry attributes`);
  }
  return found;
}

/** Walks a parsed document and reports raw HTML outside the allow-list, images, and links that are not https. */
export function checkProse(nodes: MdNode[], file: string, lineOffset = 0): Issue[] {
  const issues: Issue[] = [];
  const walk = (node: MdNode) => {
    const line = node.position ? node.position.start.line + lineOffset : undefined;
    if (node.type === "html") for (const rule of htmlProblems(node.value ?? "")) issues.push({ file, line, rule });
    if (node.type === "image" || node.type === "imageReference") issues.push({ file, line, rule: "images are not allowed" });
    if (node.type === "link" && !isBareAddress(node.url ?? "", textOf(node)) && !/^https:\/\//.test(node.url ?? "")) {
      issues.push({ file, line, rule: "a link must go to an https:// address" });
    }
    if (node.type === "footnoteReference" || node.type === "footnoteDefinition") issues.push({ file, line, rule: "footnotes are not allowed" });
    node.children?.forEach(walk);
  };
  nodes.forEach(walk);
  return issues;
}

/** The text of a node as a reader sees it (inline code keeps its text, markup is dropped). */
export function textOf(node: MdNode): string {
  if (node.value !== undefined) return node.value;
  return (node.children ?? []).map(textOf).join("");
}

export function lineOf(node: MdNode | undefined, lineOffset = 0): number | undefined {
  return node?.position ? node.position.start.line + lineOffset : undefined;
}
