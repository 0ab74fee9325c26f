// Trees and linked lists as the JSON arrays the cases carry, on the JavaScript side. The Python prelude holds
// the same steps in Python, so a correct solution gives the same `actual` in either language.
import { MAX_RESULT_CHARS, SHOWN_CHARS } from "./limits.ts";
import type { JsonValue, ParamSpec, ValueKind } from "./protocol.ts";

type NodeConstructor = new (...members: unknown[]) => Record<string, unknown>;

/** The constructors user code sees; a top-level declaration of the same name in the user's code replaces them. */
export interface NodeConstructors {
  TreeNode: NodeConstructor;
  ListNode: NodeConstructor;
}

export function toTree(values: readonly unknown[], TreeNode: NodeConstructor): unknown {
  if (values.length === 0 || values[0] === null) return null;
  const root = new TreeNode(values[0]);
  const queue = [root];
  let head = 0;
  let at = 1;
  while (head < queue.length && at < values.length) {
    const node = queue[head++]!;
    for (const side of ["left", "right"] as const) {
      if (at >= values.length) break;
      const value = values[at++];
      if (value === null) continue;
      const child = new TreeNode(value);
      node[side] = child;
      queue.push(child);
    }
  }
  return root;
}

export function fromTree(root: unknown): unknown[] {
  if (!root) return [];
  if (treeHasCycle(root)) throw new Error("the returned tree has a cycle, so it cannot be shown in level order.");
  const out: unknown[] = [];
  const queue: unknown[] = [root];
  for (let head = 0; head < queue.length; head++) {
    const node = queue[head] as Record<string, unknown> | null | undefined;
    if (!node) {
      out.push(null);
      continue;
    }
    out.push(node.val);
    queue.push(node.left, node.right);
  }
  while (out.length > 0 && out[out.length - 1] === null) out.pop();
  return out;
}

// Depth-first with the current path, so a node shared by two parents is not mistaken for a cycle.
function treeHasCycle(root: unknown): boolean {
  const childrenOf = (node: unknown): unknown[] => {
    const links = node as Record<string, unknown>;
    return [links.left, links.right];
  };
  const onPath = new Set<unknown>([root]);
  const finished = new Set<unknown>();
  const stack = [{ node: root, children: childrenOf(root), next: 0 }];
  while (stack.length > 0) {
    const top = stack[stack.length - 1]!;
    if (top.next === top.children.length) {
      stack.pop();
      onPath.delete(top.node);
      finished.add(top.node);
      continue;
    }
    const child = top.children[top.next++];
    if (!child || finished.has(child)) continue;
    if (onPath.has(child)) return true;
    onPath.add(child);
    stack.push({ node: child, children: childrenOf(child), next: 0 });
  }
  return false;
}

export function toList(values: readonly unknown[], ListNode: NodeConstructor): unknown {
  let head: unknown = null;
  for (let at = values.length - 1; at >= 0; at--) head = new ListNode(values[at], head);
  return head;
}

export function fromList(head: unknown): unknown[] {
  const out: unknown[] = [];
  const seen = new Set<unknown>();
  for (let node = head as Record<string, unknown> | null | undefined; node; node = node.next as typeof node) {
    if (seen.has(node)) throw new Error("the returned linked list has a cycle, so it cannot be shown as a list.");
    seen.add(node);
    out.push(node.val);
  }
  return out;
}

/** One argument as the user's function receives it. */
export function decodeArg(value: JsonValue | undefined, param: ParamSpec, nodes: NodeConstructors): unknown {
  if (param.kind === "plain") return value;
  if (!Array.isArray(value)) {
    throw new Error(`Argument "${param.name}" must be a list of values, but the test case has something else.`);
  }
  return param.kind === "tree" ? toTree(value, nodes.TreeNode) : toList(value, nodes.ListNode);
}

/** The function's result in the encoding of the signature's result kind, before the JSON step. */
export function encodeResult(value: unknown, kind: ValueKind): unknown {
  if (kind === "tree") return fromTree(value);
  if (kind === "list") return fromList(value);
  return value;
}

const { stringify, parse } = JSON;

/** What structured cloning and the answer check can take: the platform's JSON form, undefined as null. */
export function toJsonValue(value: unknown): JsonValue {
  return parse(toJsonText(value)) as JsonValue;
}

/** `toJsonValue` as text, so that its length is known before it is read back. */
export function toJsonText(value: unknown): string {
  if (value === undefined) return "null";
  return (stringify(value) as string | undefined) ?? "null";
}

/**
 * An encoded result as its case outcome carries it: the JSON-safe value, or the beginning of its JSON text when
 * that is longer than `MAX_RESULT_CHARS`. A value that is surely that long is not written out whole at all.
 */
export function returnedValue(value: unknown): { actual: JsonValue } | { actualCut: string } {
  if (surelyLonger(value, MAX_RESULT_CHARS)) return { actualCut: toJsonText(shrunk(value)).slice(0, SHOWN_CHARS) };
  const text = toJsonText(value);
  return text.length > MAX_RESULT_CHARS ? { actualCut: text.slice(0, SHOWN_CHARS) } : { actual: parse(text) as JsonValue };
}

// A lower bound of the JSON text's length from its arrays and texts alone (every array element writes at least
// one character), counted only until it passes the limit.
function surelyLonger(value: unknown, limit: number): boolean {
  let size = 0;
  const stack = [value];
  while (stack.length > 0 && size <= limit) {
    const item = stack.pop();
    if (typeof item === "string") size += item.length + 2;
    else if (Array.isArray(item)) {
      size += item.length + 1;
      if (size <= limit) for (const element of item) stack.push(element);
    } else size += 1;
  }
  return size > limit;
}

// Arrays cut to their first SHOWN_CHARS elements and texts to one character more than is shown, at every level:
// the JSON text still begins as the whole value's does, for longer than the part that is shown.
// An array inside itself is left as it is, so that writing it fails as any cycle does.
function shrunk(value: unknown, path = new Set<unknown>()): unknown {
  if (typeof value === "string") return value.slice(0, SHOWN_CHARS + 1);
  if (!Array.isArray(value) || path.has(value)) return value;
  path.add(value);
  const cut = value.slice(0, SHOWN_CHARS).map((element) => shrunk(element, path));
  path.delete(value);
  return cut;
}
