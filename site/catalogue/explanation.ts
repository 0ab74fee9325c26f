// explanation.md: Markdown prose interrupted by code groups. A group stands between a line ":::code" and a
// line ":::" and holds one fenced block per language, in the ten explanation languages' order.
import type { Issue } from "./issues.ts";
import { EXPLANATION_LANGUAGES, type LanguageId } from "./languages.ts";
import { checkProse, lineOf, parseMarkdown, textOf, type MdNode } from "./markdown.ts";

/** `line`: where the code's first line stands in explanation.md, for messages about the code. */
export interface CodeText { lang: LanguageId; code: string; line?: number }

export type ExplanationBlock =
  | { kind: "prose"; markdown: string; firstLine: number }
  | { kind: "code"; codes: CodeText[]; line: number };

export const GROUP_OPEN = ":::code";
export const GROUP_CLOSE = ":::";

const FENCE = /^(`{3,}|~{3,})\s*([^`\s]*)\s*$/;

/** Splits the source into prose and code groups; malformed groups become issues. */
export function splitExplanation(source: string, file: string): { blocks: ExplanationBlock[]; issues: Issue[] } {
  const lines = source.split("\n");
  const blocks: ExplanationBlock[] = [];
  const issues: Issue[] = [];
  let prose: string[] = [];
  let proseStart = 1;
  const flushProse = (nextLine: number) => {
    blocks.push({ kind: "prose", markdown: prose.join("\n"), firstLine: proseStart });
    prose = [];
    proseStart = nextLine;
  };
  let i = 0;
  while (i < lines.length) {
    const line = lines[i];
    const fence = FENCE.exec(line);
    if (fence) {
      // A fenced block of the prose: copy it whole, so a ":::code" inside it is only text.
      prose.push(line);
      let j = i + 1;
      while (j < lines.length && !closes(lines[j], fence[1])) prose.push(lines[j++]);
      if (j < lines.length) prose.push(lines[j]);
      i = j + 1;
      continue;
    }
    if (line.trimEnd() !== GROUP_OPEN) {
      prose.push(line);
      i++;
      continue;
    }
    const groupLine = i + 1;
    flushProse(groupLine);
    const codes: (CodeText & { line: number })[] = [];
    i++;
    let closed = false;
    while (i < lines.length) {
      const l = lines[i];
      if (l.trim() === "") { i++; continue; }
      if (l.trimEnd() === GROUP_CLOSE) { closed = true; i++; break; }
      const open = FENCE.exec(l);
      if (!open) {
        issues.push({ file, line: i + 1, rule: `a code group holds only fenced code blocks, closed by a line "${GROUP_CLOSE}"` });
        i++;
        continue;
      }
      const body: string[] = [];
      let j = i + 1;
      while (j < lines.length && !closes(lines[j], open[1])) body.push(lines[j++]);
      if (j >= lines.length) issues.push({ file, line: i + 1, rule: "this fenced code block is never closed" });
      codes.push({ lang: open[2] as LanguageId, code: body.join("\n"), line: i + 1 });
      i = j + 1;
    }
    if (!closed) issues.push({ file, line: groupLine, rule: `this code group is never closed by a line "${GROUP_CLOSE}"` });
    const langs = codes.map((c) => c.lang);
    if (langs.join(",") !== EXPLANATION_LANGUAGES.join(",")) {
      issues.push({ file, line: groupLine, rule: `a code group holds the ten languages ${EXPLANATION_LANGUAGES.join(", ")} in this order; found ${langs.join(", ") || "none"}` });
    }
    for (const c of codes) if (c.code.trim() === "") issues.push({ file, line: c.line, rule: `the ${c.lang} code of this group is empty` });
    blocks.push({ kind: "code", codes: codes.map(({ lang, code, line }) => ({ lang, code, line: line + 1 })), line: groupLine });
    proseStart = i + 1;
  }
  flushProse(lines.length + 1);
  return { blocks, issues };
}

function closes(line: string, opener: string): boolean {
  const t = line.trim();
  return t.length >= opener.length && t === opener[0].repeat(t.length);
}

type Item = { node: MdNode; offset: number } | { group: number; line: number };

const PREREQUISITE_LEAD = "Before attempting this problem, you should be comfortable with:";

/** The outline rules of an explanation, over its prose blocks and its groups. */
export function checkExplanation(source: string, file: string): Issue[] {
  const { blocks, issues } = splitExplanation(source, file);
  const items: Item[] = [];
  let groups = 0;
  const blank = (b: ExplanationBlock | undefined) => b?.kind === "prose" && b.markdown.trim() === "";
  blocks.forEach((b, k) => {
    if (b.kind === "code") {
      if (k === 1 && blank(blocks[0])) issues.push({ file, line: b.line, rule: "an explanation begins with prose, not a code group" });
      if (k > 1 && blank(blocks[k - 1])) issues.push({ file, line: b.line, rule: "two code groups never follow each other; prose stands between them" });
      items.push({ group: groups++, line: b.line });
      return;
    }
    const nodes = parseMarkdown(b.markdown);
    issues.push(...checkProse(nodes, file, b.firstLine - 1));
    for (const node of nodes) items.push({ node, offset: b.firstLine - 1 });
  });
  const add = (rule: string, item?: Item) => issues.push({ file, line: item ? ("group" in item ? item.line : lineOf(item.node, item.offset)) : undefined, rule });
  const nodeAt = (k: number): MdNode | null => (items[k] && "node" in items[k] ? (items[k] as { node: MdNode }).node : null);
  const isGroup = (k: number) => items[k] !== undefined && "group" in items[k];
  const heading = (k: number, depth: number) => {
    const n = nodeAt(k);
    return n?.type === "heading" && n.depth === depth ? textOf(n).trim() : null;
  };
  if (blank(blocks.at(-1)) && blocks.length > 1) add("an explanation ends with prose, not a code group");

  let p = 0;
  // 1. Prerequisites
  if (heading(p, 2) !== "Prerequisites") {
    add('an explanation begins with the level-2 heading "## Prerequisites"', items[p]);
    return issues;
  }
  p++;
  const lead = nodeAt(p);
  if (lead?.type !== "paragraph" || textOf(lead).trim() !== PREREQUISITE_LEAD) {
    add(`"Prerequisites" opens with the paragraph "${PREREQUISITE_LEAD}"`, items[p]);
  } else p++;
  const prereq = nodeAt(p);
  if (prereq?.type !== "list" || prereq.ordered) {
    add('"Prerequisites" has a bulleted list of 1 to 5 items', items[p]);
  } else {
    const entries = prereq.children ?? [];
    if (entries.length < 1 || entries.length > 5) add('"Prerequisites" has a bulleted list of 1 to 5 items', items[p]);
    const offset = (items[p] as { offset: number }).offset;
    for (const entry of entries) {
      const para = entry.children?.[0];
      if (para?.children?.[0]?.type !== "strong" || !/^ - \S/.test(textOf(para.children[1] ?? { type: "text", value: "" }))) {
        add('a prerequisite reads "**Concept** - why it matters"', { node: entry, offset });
      }
    }
    p++;
  }
  if (nodeAt(p)?.type === "thematicBreak") p++;

  // 2. Approaches, numbered from 1, each holding its own code group.
  let approach = 0;
  while (p < items.length) {
    const title = heading(p, 2);
    if (title === null || title === "Common Pitfalls") break;
    const m = /^(\d+)\. \S/.exec(title);
    if (!m || Number(m[1]) !== approach + 1) {
      add(`approach ${approach + 1} has the heading "## ${approach + 1}. <name>"`, items[p]);
      return issues;
    }
    const head = items[p++];
    approach++;
    const seen: string[] = [];
    let algorithmHasSteps = false;
    while (p < items.length && !isGroup(p) && heading(p, 2) === null) {
      const h3 = heading(p, 3);
      if (h3 !== null) {
        if (h3 !== "Intuition" && h3 !== "Algorithm") add(`before its code an approach has only "### Intuition" and "### Algorithm", not "${h3}"`, items[p]);
        seen.push(h3);
      } else if (seen.at(-1) === "Algorithm" && nodeAt(p)?.type === "list" && nodeAt(p)?.ordered) {
        algorithmHasSteps = true;
      }
      p++;
    }
    if (seen.length && seen.join(",") !== "Intuition,Algorithm") add('an approach has "### Intuition" then "### Algorithm", or neither', head);
    if (seen.includes("Algorithm") && !algorithmHasSteps) add('"Algorithm" gives numbered steps', head);
    const group = items[p];
    if (!group || !("group" in group)) {
      add(`approach ${approach} is followed by its code group (":::code" ... ":::")`, head);
      return issues;
    }
    if (group.group !== approach - 1) add(`code group ${group.group + 1} stands in approach ${approach}`, group);
    p++;
    if (heading(p, 3) !== "Time & Space Complexity") {
      add('a code group is followed by "### Time & Space Complexity"', items[p] ?? group);
    } else {
      p++;
      const list = nodeAt(p);
      const entries = list?.type === "list" && !list.ordered ? list.children ?? [] : [];
      const texts = entries.map((e) => textOf(e).trimStart());
      if (texts.length !== 2 || !texts[0].startsWith("Time complexity:") || !texts[1].startsWith("Space complexity:")) {
        add('"Time & Space Complexity" is a bulleted list of "Time complexity:" and "Space complexity:"', items[p]);
      } else p++;
      const note = nodeAt(p);
      if (note?.type === "blockquote") {
        if (!textOf(note).trimStart().startsWith("Where")) add('the note under the complexities begins "Where"', items[p]);
        p++;
      }
    }
    while (nodeAt(p) !== null && heading(p, 2) === null) {
      if (nodeAt(p)!.type !== "thematicBreak") add("nothing but a thematic break follows an approach's complexities", items[p]);
      p++;
    }
    if (isGroup(p)) {
      add("each approach has one code group", items[p]);
      return issues;
    }
  }
  if (approach === 0) add("an explanation has at least one approach", items[p]);

  // 3. Common Pitfalls, optional, last.
  if (heading(p, 2) === "Common Pitfalls") {
    const head = items[p++];
    let pitfalls = 0;
    while (p < items.length) {
      if (isGroup(p) || heading(p, 2) !== null) {
        add('"Common Pitfalls" closes the explanation', items[p]);
        break;
      }
      if (heading(p, 3) !== null) pitfalls++;
      else if (pitfalls === 0) add('"Common Pitfalls" is made of level-3 headings, one per pitfall', items[p]);
      p++;
    }
    if (pitfalls < 2 || pitfalls > 5) add(`"Common Pitfalls" names 2 to 5 pitfalls, not ${pitfalls}`, head);
  } else if (p < items.length) {
    add('after the approaches only "## Common Pitfalls" may follow', items[p]);
  }
  return issues;
}
