// The progress record: the local day on which each problem was first solved. Records are values: every
// operation gives a new one and none is changed after it is made.
import { requireDay, type Day } from "./days";
import type { Difficulty, ListId } from "./lists";

export interface Progress {
  readonly version: 1;
  /**
   * Slug to the day of its first solve, in order of first addition. A Map rather than an object, so that no
   * slug ("constructor", "__proto__") reaches a prototype and all-digit slugs keep their place.
   */
  readonly solved: ReadonlyMap<string, Day>;
}

const SLUG = /^[a-z0-9]+(-[a-z0-9]+)*$/;

/** A problem's identity: lower-case letters and digits in words joined by single hyphens. */
export function isSlug(text: string): boolean {
  return SLUG.test(text);
}

export const EMPTY_PROGRESS: Progress = Object.freeze({ version: 1, solved: new Map<string, Day>() });

/** What the engine reads of a catalogue record. */
export interface ProblemFacts {
  readonly slug: string;
  readonly topic: string;
  readonly difficulty: Difficulty;
  readonly lists: readonly ListId[];
}

export function inList(problem: Pick<ProblemFacts, "lists">, list: ListId): boolean {
  return list === "all" || problem.lists.includes(list);
}

export function isSolved(progress: Progress, slug: string): boolean {
  return progress.solved.get(slug) !== undefined;
}

/** The problem solved on `day`; an earlier first-solve day stays. */
export function markSolved(progress: Progress, slug: string, day: Day): Progress {
  requireDay(day);
  const existing = progress.solved.get(slug);
  if (existing !== undefined && existing <= day) return { version: 1, solved: new Map(progress.solved) };
  // Map.set keeps a present slug in its place and appends a new one.
  return { version: 1, solved: new Map(progress.solved).set(slug, day) };
}

export function unmarkSolved(progress: Progress, slug: string): Progress {
  const solved = new Map(progress.solved);
  solved.delete(slug);
  return { version: 1, solved };
}
