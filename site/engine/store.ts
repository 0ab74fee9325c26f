// The four persisted stores of a page and the hooks through which islands follow them. Every island of a
// page imports this one module, so a change made in one island reaches the others at once.
import { useStore } from "@nanostores/react";
import { useCallback, useSyncExternalStore } from "react";
import type { ReadableAtom } from "nanostores";
import { dayOf } from "./days";
import { isDifficulty, isListId, type Difficulty, type ListId } from "./lists";
import { persistentStore } from "./persistent";
import { EMPTY_PROGRESS, markSolved, unmarkSolved, type Progress } from "./progress";
import { encodeStoredProgress, readStoredProgress } from "./progress-file";
import { progressNotSaved } from "./storage-failure";

export type RunLanguage = "python" | "javascript";
export type DifficultyFilter = Difficulty | "all";

// An unreadable progress text is set aside here rather than lost to the next write.
export const UNREADABLE_PROGRESS_KEY = "quorpel-code:progress:unreadable";

export const progressStore = persistentStore<Progress>({
  key: "quorpel-code:progress",
  initial: EMPTY_PROGRESS,
  encode: encodeStoredProgress,
  decode: readStoredProgress,
  unreadableKey: UNREADABLE_PROGRESS_KEY,
});

// A setting stored as its own text; any text that is not exactly one of its values reads as the default.
function settingStore<T extends string>(key: string, initial: T, accepts: (text: string) => text is T) {
  return persistentStore<T>({ key, initial, encode: (value) => value, decode: (t) => (accepts(t) ? t : undefined) });
}

export const listStore = settingStore<ListId>("quorpel-code:list", "core150", isListId);
export const difficultyStore = settingStore<DifficultyFilter>("quorpel-code:difficulty", "all", isDifficulty);
export const runLanguageStore = settingStore<RunLanguage>(
  "quorpel-code:run-language",
  "python",
  (t): t is RunLanguage => t === "javascript",
);

/** Marks the problem solved today (an earlier first-solve day stays) or unmarks it. */
export function setSolved(slug: string, solved: boolean): void {
  const progress = progressStore.get();
  progressStore.set(solved ? markSolved(progress, slug, dayOf(new Date())) : unmarkSolved(progress, slug));
}

/**
 * `setSolved` for a control the user pressed: nothing when the change was stored, else the sentence that says
 * why not. The progress then stays as it was, so every view keeps showing the truth.
 */
export function saveSolved(slug: string, solved: boolean): string | undefined {
  try {
    setSolved(slug, solved);
    return undefined;
  } catch (error) {
    return progressNotSaved(error);
  }
}

export { useStore };

/**
 * The fallback while the component hydrates, the store's value from then on: the first render in the browser
 * then matches the markup built with the defaults, and the stored value shows right after. A stored value
 * equal to the fallback costs no second render.
 */
export function useHydratedStore<T>(store: ReadableAtom<T>, fallback: T): T {
  return useSyncExternalStore(
    useCallback((onChange: () => void) => store.listen(onChange), [store]),
    () => store.get(),
    () => fallback,
  );
}
