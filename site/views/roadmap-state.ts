// The roadmap page's rules, apart from rendering: what the difficulty filter narrows, what the topic panel
// lists, how an imported file joins the progress and what the toolbar says.
import {
  countsByDifficulty,
  inList,
  LIST_LABELS,
  LISTS,
  MAX_PROGRESS_FILE_LENGTH,
  parseProgressFile,
  storageRefusal,
  type Day,
  type DifficultyFilter,
  type ListId,
  type Progress,
  type SolvedCount,
} from "../engine/index.ts";
import type { Problem } from "../catalogue/catalogue.ts";

export const CLEAR_QUESTION = "Clear all solved problems and your streak on this device? This cannot be undone.";
export const CLEARED = "Progress cleared.";
export const UNREADABLE_FILE = "That file could not be read.";

/** Said on the roadmap when the stored progress could not be read and was kept aside. */
export const PROGRESS_KEPT_ASIDE =
  "Your saved progress could not be read, so no problem shows as solved. It has been kept aside on this device, and nothing you do here overwrites it. If you exported your progress to a file earlier, import that file to get it back.";

/** Said instead when there was no room to keep it aside. */
export const PROGRESS_NOT_KEPT_ASIDE =
  "Your saved progress could not be read, so no problem shows as solved. There is no room on this device to keep a copy of it aside, so it stays as it is and new progress cannot be saved until you free some space, for example by resetting the code of problems you no longer need.";

export interface ListOption {
  id: ListId;
  label: string;
  count: SolvedCount;
}

export function filterByDifficulty(problems: readonly Problem[], difficulty: DifficultyFilter): readonly Problem[] {
  return difficulty === "all" ? problems : problems.filter((p) => p.difficulty === difficulty);
}

/** The topic's problems of the list among the filtered ones, in catalogue order. */
export function panelProblems(filtered: readonly Problem[], topic: string, list: ListId): Problem[] {
  return filtered.filter((p) => p.topic === topic && inList(p, list));
}

/** Each list counts its own problems, whatever the current list and filter. */
export function listOptions(problems: readonly Problem[], progress: Progress): ListOption[] {
  return LISTS.map((id) => ({ id, label: LIST_LABELS[id], count: countsByDifficulty(problems, id, progress).all }));
}

export function allSolvedMessage(list: ListId, difficulty: DifficultyFilter): string {
  const kind = difficulty === "all" ? "" : `${difficulty} `;
  return `You have solved every ${kind}problem in ${LIST_LABELS[list]}.`;
}

export function exportFileName(day: Day): string {
  return `quorpel-code-progress-${day}.json`;
}

export function importedMessage(count: number): string {
  return `Imported ${count} solved problems.`;
}

/**
 * The file's entries with the current ones laid over them: for a slug in both, the day already here stays,
 * whichever is earlier.
 */
export function mergeImported(current: Progress, imported: Progress): Progress {
  const solved = new Map(imported.solved);
  for (const [slug, day] of current.solved) solved.set(slug, day);
  return { version: 1, solved };
}

// A file of more bytes than this cannot hold a text the reader accepts (at most 4 bytes a character), so it is
// refused before it is read into memory.
const MAX_FILE_BYTES = MAX_PROGRESS_FILE_LENGTH * 4;

/** The record of a chosen file; fails with the progress file's own error for anything that is not one. */
export async function readProgressFile(file: Blob): Promise<Progress> {
  // An empty text gets the reader's own refusal, so the message is the same as for any other bad file.
  if (file.size > MAX_FILE_BYTES) return parseProgressFile("");
  return parseProgressFile(await file.text());
}

/** What the status line says when an import fails. */
export function importFailureMessage(failure: unknown): string {
  return failure instanceof Error ? failure.message : UNREADABLE_FILE;
}

/** What the status line says when the imported progress was read but storage refused to keep it. */
export function importNotSavedMessage(failure: unknown): string {
  return `The imported progress could not be saved, so nothing changed: ${storageRefusal(failure)}`;
}

/** What the status line says when storage refused the cleared record. */
export function clearNotSavedMessage(failure: unknown): string {
  return `Your progress could not be cleared: ${storageRefusal(failure)}`;
}
