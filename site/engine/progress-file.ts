// The progress file: the one JSON form in which progress leaves the program (export) and comes back
// (import), and in which the progress store keeps it. Reading is strict and all or nothing.
import { parseDay, type Day } from "./days";
import { ToolError } from "./errors";
import { EMPTY_PROGRESS, isSlug, type Progress } from "./progress";

const APP = "quorpel-code";
const NOT_A_PROGRESS_FILE = "This file is not a quorpel progress file.";

/**
 * Longest file text the import reads. Every problem solved makes a file of about 20 kB; anything this large
 * is not ours, and reading it would only hold the page up.
 */
export const MAX_PROGRESS_FILE_LENGTH = 1_000_000;

// Written by hand rather than through an object, so that the entries keep their order whatever the slugs.
function writeDocument(entries: readonly (readonly [string, Day])[], indent: boolean): string {
  const q = JSON.stringify;
  if (!indent) {
    const solved = entries.map(([slug, day]) => `${q(slug)}:${q(day)}`).join(",");
    return `{"app":${q(APP)},"version":1,"solved":{${solved}}}`;
  }
  const solved = entries.length === 0 ? "{}" : `{\n${entries.map(([slug, day]) => `    ${q(slug)}: ${q(day)}`).join(",\n")}\n  }`;
  return `{\n  "app": ${q(APP)},\n  "version": 1,\n  "solved": ${solved}\n}`;
}

/** The export layout: entries sorted by slug in code-unit order, indented by two spaces. */
export function exportProgress(progress: Progress): string {
  const entries = [...progress.solved].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  return writeDocument(entries, true);
}

/** The stored layout: no white space, entries in the record's order. */
export function encodeStoredProgress(progress: Progress): string {
  return writeDocument([...progress.solved], false);
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function readDocument(text: string): Progress | undefined {
  let value: unknown;
  try {
    // JSON.parse takes exactly JSON's white space: a byte-order mark or a comment fails here.
    value = JSON.parse(text);
  } catch {
    return undefined;
  }
  if (!isPlainObject(value) || !Object.hasOwn(value, "app") || value.app !== APP) return undefined;
  if (!Object.hasOwn(value, "version") || value.version !== 1) return undefined;
  const solved = Object.hasOwn(value, "solved") ? value.solved : undefined;
  if (!isPlainObject(solved)) return undefined;
  const entries = new Map<string, Day>();
  for (const [slug, day] of Object.entries(solved)) {
    if (!isSlug(slug) || typeof day !== "string" || !parseDay(day)) return undefined;
    entries.set(slug, day);
  }
  return { version: 1, solved: entries };
}

/** The record of a progress file; refuses the whole file when any part of it is wrong. */
export function parseProgressFile(text: string): Progress {
  const progress = typeof text === "string" && text.length <= MAX_PROGRESS_FILE_LENGTH ? readDocument(text) : undefined;
  if (!progress) throw new ToolError(NOT_A_PROGRESS_FILE, "bad-file");
  return progress;
}

/** The stored record, or undefined for a text the file reader refuses (the store then shows no progress). */
export function readStoredProgress(text: string): Progress | undefined {
  return readDocument(text);
}

export function decodeStoredProgress(text: string): Progress {
  return readStoredProgress(text) ?? EMPTY_PROGRESS;
}
