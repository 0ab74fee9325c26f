// The editor's starting text: a skeleton made from the problem's signature, with the node types shown in
// comments (the runner supplies the real ones when the code runs).
import type { FunctionSignature, RunLanguage } from "../runner/protocol.ts";
import type { RunnableProblem } from "../catalogue/runnable.ts";

export type NodeKind = "tree" | "list";

const PYTHON_NODE_BLOCKS: Record<NodeKind, string> = {
  tree: [
    "# Definition for a binary tree node.",
    "# class TreeNode:",
    "#     def __init__(self, val=0, left=None, right=None):",
    "#         self.val = val",
    "#         self.left = left",
    "#         self.right = right",
  ].join("\n"),
  list: [
    "# Definition for a singly linked list node.",
    "# class ListNode:",
    "#     def __init__(self, val=0, next=None):",
    "#         self.val = val",
    "#         self.next = next",
  ].join("\n"),
};

const JAVASCRIPT_NODE_BLOCKS: Record<NodeKind, string> = {
  tree: [
    "// Definition for a binary tree node.",
    "// function TreeNode(val, left, right) {",
    "//   this.val = val === undefined ? 0 : val",
    "//   this.left = left === undefined ? null : left",
    "//   this.right = right === undefined ? null : right",
    "// }",
  ].join("\n"),
  list: [
    "// Definition for a singly linked list node.",
    "// function ListNode(val, next) {",
    "//   this.val = val === undefined ? 0 : val",
    "//   this.next = next === undefined ? null : next",
    "// }",
  ].join("\n"),
};

const SIMPLE_JSDOC_TYPES: ReadonlyMap<string, string> = new Map([
  ["int", "number"],
  ["float", "number"],
  ["str", "string"],
  ["bool", "boolean"],
  ["None", "void"],
  ["Any", "*"],
  ["TreeNode", "TreeNode"],
  ["ListNode", "ListNode"],
]);

const TYPING_NAMES = /\b(?:List|Dict|Set|Tuple|Optional)\b/g;

/** "tree" then "list", for each that the result or a parameter uses; the kinds decide, not the annotations. */
export function nodeKindsUsed(fn: FunctionSignature): NodeKind[] {
  const kinds = [fn.returnKind, ...fn.params.map((p) => p.kind)];
  return (["tree", "list"] as const).filter((k) => kinds.includes(k));
}

/** The members of a generic's bracket text, split at top-level commas; quotes and nested brackets hold together. */
export function splitTopLevel(text: string): string[] {
  const members: string[] = [];
  let depth = 0;
  let quote = "";
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quote) {
      if (c === "\\") i++;
      else if (c === quote) quote = "";
    } else if (c === '"' || c === "'") quote = c;
    else if ("[({".includes(c)) depth++;
    else if ("])}".includes(c)) depth--;
    else if (c === "," && depth === 0) {
      members.push(text.slice(start, i));
      start = i + 1;
    }
  }
  members.push(text.slice(start));
  return members.map((m) => m.trim()).filter((m) => m !== "");
}

/** The JSDoc type of a Python annotation; what it does not know passes through unchanged. */
export function jsDocType(annotation: string): string {
  const text = annotation.trim();
  const generic = /^(\w+)\[(.*)\]$/s.exec(text);
  if (!generic) return SIMPLE_JSDOC_TYPES.get(text) ?? text;
  const [, head, inner] = generic;
  const members = splitTopLevel(inner).map(jsDocType);
  const element = members[0] ?? "*";
  switch (head) {
    case "List":
    case "list":
    case "Set":
    case "set":
      return `${element.includes("|") ? `(${element})` : element}[]`;
    case "Optional":
      return `${element}|null`;
    case "Tuple":
    case "tuple":
      return members.length > 0 ? `[${members.join(", ")}]` : "Array";
    case "Dict":
    case "dict":
      return `Object<${members.join(", ")}>`;
    default:
      return text;
  }
}

export function pythonStarter(fn: FunctionSignature): string {
  const scanned = [fn.returnType, ...fn.params.map((p) => p.pythonType)].join(" ");
  const typingNames = [...new Set(scanned.match(TYPING_NAMES) ?? [])];
  const headers = [
    ...(typingNames.length > 0 ? [`from typing import ${typingNames.join(", ")}`] : []),
    ...nodeKindsUsed(fn).map((k) => PYTHON_NODE_BLOCKS[k]),
  ];
  const params = ["self", ...fn.params.map((p) => `${p.name}: ${p.pythonType}`)].join(", ");
  const body = `class Solution:\n    def ${fn.name}(${params}) -> ${fn.returnType}:\n        pass\n`;
  return headers.length > 0 ? `${headers.join("\n\n")}\n\n\n${body}` : body;
}

export function javascriptStarter(fn: FunctionSignature): string {
  const headers = nodeKindsUsed(fn).map((k) => JAVASCRIPT_NODE_BLOCKS[k]);
  const body = [
    "/**",
    ...fn.params.map((p) => ` * @param {${jsDocType(p.pythonType)}} ${p.name}`),
    ` * @return {${jsDocType(fn.returnType)}}`,
    " */",
    `function ${fn.name}(${fn.params.map((p) => p.name).join(", ")}) {`,
    "",
    "}",
    "",
  ].join("\n");
  return headers.length > 0 ? `${headers.join("\n\n")}\n\n${body}` : body;
}

export function starterCode(fn: FunctionSignature, language: RunLanguage): string {
  return language === "python" ? pythonStarter(fn) : javascriptStarter(fn);
}

/** What the editor shows with no draft, and after Reset. */
export function defaultCode(runnable: RunnableProblem | null, language: RunLanguage): string {
  if (runnable) return starterCode(runnable.fn, language);
  return language === "python" ? "# Write your solution here.\n" : "// Write your solution here.\n";
}
