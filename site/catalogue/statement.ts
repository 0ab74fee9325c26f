// statement.md: its outline checked against the rules, and for runnable problems the Function and Examples
// sections filled in from runnable.json.
import type { Issue } from "./issues.ts";
import { checkProse, lineOf, parseMarkdown, textOf, type MdNode } from "./markdown.ts";
import { designExamplesSection, type DesignExamplesSource } from "./design-examples.ts";
import { examplesSection, exampleLines, functionSection, toRunnable, type RunnableSource } from "./runnable.ts";

export const STATEMENT_HEADINGS = ["Task", "Function", "Examples", "Example 1", "Example 2", "Example 3", "Constraints"] as const;

export type StatementShape =
  | "written" // no runnable record: the author writes all seven sections
  | "generated" // runnable: Task and Constraints only; the build adds Function and Examples
  | "own-examples" // runnable, but the examples cannot all be cases: everything but Function
  | "design"; // a design problem: everything but Examples, which the build writes from examples.json

const HEADINGS_OF: Record<StatementShape, readonly string[]> = {
  "written": STATEMENT_HEADINGS,
  "generated": ["Task", "Constraints"],
  "own-examples": STATEMENT_HEADINGS.filter((h) => h !== "Function"),
  "design": ["Task", "Function", "Constraints"],
};

/**
 * The full statement: the source, with the sections that runnable.json or examples.json determine put in their
 * places.
 */
export function composeStatement(source: string, shape: StatementShape, runnable: RunnableSource | null, design: DesignExamplesSource | null = null): string {
  let before: string;
  let inserted: string;
  if (shape === "design" && design) {
    before = "### Constraints";
    inserted = `${designExamplesSection(design)}\n`;
  } else if ((shape === "generated" || shape === "own-examples") && runnable) {
    before = shape === "generated" ? "### Constraints" : "### Examples";
    inserted = shape === "generated" ? `${functionSection(toRunnable(runnable).fn)}\n${examplesSection(runnable)}\n` : `${functionSection(toRunnable(runnable).fn)}\n`;
  } else {
    return source;
  }
  const lines = source.split("\n");
  const at = lines.findIndex((l) => l.trimEnd() === before);
  return [...lines.slice(0, at), ...inserted.split("\n").slice(0, -1), ...lines.slice(at)].join("\n");
}

interface Section { heading: MdNode; title: string; body: MdNode[] }

function sections(nodes: MdNode[]): { lead: MdNode[]; sections: Section[] } {
  const lead: MdNode[] = [];
  const out: Section[] = [];
  for (const n of nodes) {
    if (n.type === "heading") out.push({ heading: n, title: textOf(n).trim(), body: [] });
    else if (out.length) out[out.length - 1].body.push(n);
    else lead.push(n);
  }
  return { lead, sections: out };
}

export interface StatementContext {
  shape: StatementShape;
  /** The javascript exercises give the JavaScript signature alone. */
  javascriptOnly: boolean;
  runnable: RunnableSource | null;
}

/** Every outline rule of a statement source; line numbers are those of the file. */
export function checkStatement(source: string, file: string, ctx: StatementContext): Issue[] {
  const issues: Issue[] = [];
  const add = (rule: string, node?: MdNode) => issues.push({ file, line: lineOf(node), rule });
  const nodes = parseMarkdown(source);
  const lines = source.split("\n");
  issues.push(...checkProse(nodes, file));
  const { lead, sections: found } = sections(nodes);
  if (lead.length) add('the statement begins with the heading "### Task"', lead[0]);
  for (const s of found) if (s.heading.depth !== 3) add(`"${s.title}" must be a level-3 heading (###)`, s.heading);
  const wanted = HEADINGS_OF[ctx.shape];
  const titles = found.map((s) => s.title);
  if (titles.join("|") !== wanted.join("|")) {
    const why = ctx.shape === "generated" ? " (the build adds Function and Examples from runnable.json)"
      : ctx.shape === "design" ? " (the build adds the Examples from examples.json)" : "";
    add(`the headings are ${wanted.map((h) => `"${h}"`).join(", ")} in this order${why}; found ${titles.map((h) => `"${h}"`).join(", ") || "none"}`, found[0]?.heading);
    return issues;
  }
  const bodyLines = (n: MdNode) => lines.slice(n.position!.start.line - 1, n.position!.end.line);
  for (const s of found) {
    const body = s.body;
    switch (s.title) {
      case "Task": {
        const paragraphs = body.filter((n) => n.type === "paragraph").length;
        if (paragraphs < 1 || paragraphs > 4) add(`"Task" has 1 to 4 paragraphs, not ${paragraphs}`, s.heading);
        for (const n of body) if (!["paragraph", "list", "code", "table", "blockquote"].includes(n.type)) add(`"Task" holds paragraphs and lists, not ${n.type}`, n);
        break;
      }
      case "Function": {
        const list = body[0];
        if (body.length !== 1 || list.type !== "list" || list.ordered) { add('"Function" is one bulleted list with an entry per language', s.heading); break; }
        const entries = (list.children ?? []).map((item) => textOf(item).trimStart());
        const prefixes = ctx.javascriptOnly ? ["JavaScript: "] : ["Python: ", "JavaScript: "];
        if (entries.length !== prefixes.length || entries.some((e, i) => !e.startsWith(prefixes[i]))) {
          add(`"Function" lists ${prefixes.map((p) => `"${p.trim()}"`).join(" then ")}, each with the signature as inline code`, list);
        }
        const hasCode = (n: MdNode): boolean => n.type === "inlineCode" || n.type === "code" || (n.children ?? []).some(hasCode);
        for (const item of list.children ?? []) if (!hasCode(item)) add("each signature is written as inline code", item);
        const python = list.children?.[0];
        if (!ctx.javascriptOnly && python && !/^Python: (def |class )/.test(textOf(python).trimStart())) {
          add('the Python signature begins with "def" (or names the class of a design problem)', python);
        }
        break;
      }
      case "Examples":
        if (body.length) add('"Examples" stands directly before "Example 1", with nothing under it', body[0]);
        break;
      case "Example 1": case "Example 2": case "Example 3": {
        // One paragraph of three lines, or three paragraphs; a long "Why" may wrap onto further lines.
        const text = body.flatMap((n) => (n.type === "paragraph" ? bodyLines(n) : ["<not a paragraph>"]));
        const ok = (body.length === 1 || body.length === 3) && text.length >= 3
          && /^Input: `[^`]/.test(text[0]) && /^Output: `[^`]/.test(text[1]) && /^Why: \S/.test(text[2])
          && text.slice(3).every((l) => !/^(Input|Output|Why):|<not a paragraph>/.test(l))
          && (body.length === 1 || body.every((n) => n.position!.start.line === n.position!.end.line || n === body[2]));
        if (!ok) {
          add(`"${s.title}" is three lines beginning "Input: ", "Output: " and "Why: ", the input and output as inline code`, body[0] ?? s.heading);
        }
        if (ok && ctx.shape === "own-examples" && s.title === "Example 3" && ctx.runnable?.cases.length === 1) {
          const fn = toRunnable(ctx.runnable).fn;
          const generated = exampleLines(fn, ctx.runnable.cases[0]).split("\n");
          // The input may go on to describe what the case cannot carry (a cycle's position).
          const input = generated[0].slice(0, -1);
          const sameInput = text[0] === generated[0] || text[0].startsWith(`${input}, `);
          if (!sameInput || text[1] !== generated[1]) add(`"Example 3" is the problem's one case: ${generated[0]} / ${generated[1]}`, body[0]);
        }
        break;
      }
      case "Constraints": {
        const list = body[0];
        const items = list?.children?.length ?? 0;
        if (body.length !== 1 || list.type !== "list" || list.ordered || items < 1 || items > 10) {
          add('"Constraints" is one bulleted list of 1 to 10 items', body[0] ?? s.heading);
        }
        break;
      }
    }
  }
  return issues;
}
