// The vocabularies the catalogue and the views share: difficulties and the four nested study lists.

export const DIFFICULTIES = ["Easy", "Medium", "Hard"] as const;
export type Difficulty = (typeof DIFFICULTIES)[number];

export const LISTS = ["blind75", "core150", "extended250", "all"] as const;
export type ListId = (typeof LISTS)[number];

export const LIST_LABELS: Readonly<Record<ListId, string>> = Object.freeze({
  blind75: "Blind 75",
  core150: "Core 150",
  extended250: "Extended 250",
  all: "All problems",
});

// Exact matches only: stored settings and imported records are outside input.
export function isDifficulty(value: unknown): value is Difficulty {
  return typeof value === "string" && (DIFFICULTIES as readonly string[]).includes(value);
}

export function isListId(value: unknown): value is ListId {
  return typeof value === "string" && (LISTS as readonly string[]).includes(value);
}
