// Reading a filter's value from outside input (the address, a select): anything we do not know means no filter.
import { DIFFICULTIES, EXTRA_TOPICS, TOPICS, type DifficultyFilter } from "../engine/index.ts";

export type StatusFilter = "all" | "solved" | "unsolved";

/** The list page's topics: the roadmap's, then those outside it; a topic's place is its order key. */
export const TOPIC_TABLE = [...TOPICS, ...EXTRA_TOPICS];
export const TOPIC_ORDER: ReadonlyMap<string, number> = new Map(TOPIC_TABLE.map((t, i) => [t.id, i]));

export const topicFilterOf = (value: string | null): string => (value !== null && TOPIC_ORDER.has(value) ? value : "all");

export const difficultyFilterOf = (value: string | null): DifficultyFilter =>
  (DIFFICULTIES as readonly (string | null)[]).includes(value) ? (value as DifficultyFilter) : "all";

export const statusFilterOf = (value: string | null): StatusFilter => (value === "solved" || value === "unsolved" ? value : "all");
