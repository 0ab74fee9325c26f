// The catalogue: the 450 problem summaries in catalogue order, read from content/catalogue.json when the
// site is built. Every rule a record must keep is checked here, so a broken file stops the build.
import records from "../../content/catalogue.json";
import { isDifficulty, LISTS, type Difficulty, type ListId } from "../engine/lists";
import { isSlug } from "../engine/progress";
import { EXTRA_TOPICS, TOPICS } from "../engine/roadmap";

export type { Difficulty, ListId };

export interface Problem {
  readonly slug: string;
  readonly title: string;
  readonly topic: string;
  readonly difficulty: Difficulty;
  readonly lists: readonly ListId[];
  /** Video id of the walkthrough, or "" where we have none (the views then offer a search instead). */
  readonly video: string;
}

const MEMBERS = ["slug", "title", "topic", "difficulty", "lists", "video"] as const;
const TITLE = /^[A-Za-z0-9(),?-]+( [A-Za-z0-9(),?-]+)*$/;
const VIDEO = /^[A-Za-z0-9_-]{11}$/;
const TOPIC_IDS = new Set([...TOPICS, ...EXTRA_TOPICS].map((t) => t.id));

/** The slug that a title reads as: lower case, each run of other characters one hyphen, none at the ends. */
export function slugOfTitle(title: string): string {
  return title.toLowerCase().replace(/[^a-z0-9]+/g, "-").replace(/^-|-$/g, "");
}

function isListsTail(lists: unknown): lists is ListId[] {
  if (!Array.isArray(lists) || lists.length < 1 || lists.length > LISTS.length) return false;
  const tail = LISTS.slice(LISTS.length - lists.length);
  return lists.every((id, i) => id === tail[i]);
}

/** Every rule a single record or the whole sequence breaks, as sentences naming the record; empty when sound. */
export function catalogueIssues(value: unknown): string[] {
  if (!Array.isArray(value)) return ["The catalogue is not an array."];
  const issues: string[] = [];
  const seen = { slug: new Map<string, number>(), title: new Map<string, number>(), video: new Map<string, number>() };
  value.forEach((record: unknown, index) => {
    const at = `record ${index + 1}`;
    if (typeof record !== "object" || record === null || Array.isArray(record)) {
      issues.push(`${at} is not an object.`);
      return;
    }
    const { slug, title, topic, difficulty, lists, video } = record as Record<string, unknown>;
    const name = typeof slug === "string" ? `${at} (${slug})` : at;
    const keys = Object.keys(record);
    if (keys.join() !== MEMBERS.join()) issues.push(`${name} has the members ${keys.join(", ")}.`);
    if (typeof slug !== "string" || !isSlug(slug) || slug.length < 3 || slug.length > 77) {
      issues.push(`${name} has a bad slug.`);
    }
    if (typeof title !== "string" || !TITLE.test(title) || title.length < 3 || title.length > 73) {
      issues.push(`${name} has a bad title.`);
    }
    if (typeof topic !== "string" || !TOPIC_IDS.has(topic)) issues.push(`${name} has an unknown topic.`);
    if (!isDifficulty(difficulty)) issues.push(`${name} has a bad difficulty.`);
    if (!isListsTail(lists)) issues.push(`${name} has lists that are not a tail ending with "all".`);
    // "" marks a problem without a known video: an invented id would play a stranger's video.
    if (typeof video !== "string" || (video !== "" && !VIDEO.test(video))) issues.push(`${name} has a bad video id.`);
    for (const [member, text] of [["slug", slug], ["title", title], ["video", video]] as const) {
      if (typeof text !== "string" || text === "") continue;
      const first = seen[member].get(text);
      if (first !== undefined) issues.push(`${name} repeats the ${member} of record ${first + 1}.`);
      else seen[member].set(text, index);
    }
  });
  return issues;
}

/** The records of a catalogue file; throws when any rule is broken. */
export function readCatalogue(value: unknown): readonly Problem[] {
  const issues = catalogueIssues(value);
  if (issues.length > 0) throw new Error(`content/catalogue.json: ${issues.join(" ")}`);
  return Object.freeze((value as Problem[]).map((p) => Object.freeze({ ...p, lists: Object.freeze([...p.lists]) })));
}

/** The 450 problems in catalogue order. */
export const PROBLEMS: readonly Problem[] = readCatalogue(records);

/** Lookup by slug; a Map, so names such as "constructor" find nothing rather than a prototype member. */
export const PROBLEMS_BY_SLUG: ReadonlyMap<string, Problem> = new Map(PROBLEMS.map((p) => [p.slug, p]));
