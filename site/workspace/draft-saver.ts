// Writes drafts as the user types. A draft is written at once on every edit; only a very large one (a pasted
// megabyte takes a noticeable time to store on every keystroke) is written once typing pauses, and at the
// latest when the page is hidden or the text is loaded again, so the editor stays responsive.
import type { RunLanguage } from "../runner/protocol.ts";

/** Drafts up to this many characters are written on every edit. */
export const IMMEDIATE_DRAFT_LIMIT = 100_000;
/** How long typing must pause before a larger draft is written. */
export const LARGE_DRAFT_DELAY_MS = 400;

export interface DraftSaverOptions {
  write: (slug: string, language: RunLanguage, text: string) => boolean;
  /** Told after every write whether it succeeded. */
  onWritten: (stored: boolean) => void;
  setTimer?: (run: () => void, ms: number) => unknown;
  clearTimer?: (timer: unknown) => void;
}

export interface DraftSaver {
  save(slug: string, language: RunLanguage, text: string): void;
  /** Writes a waiting draft now. */
  flush(): void;
  /** Drops a waiting draft (Reset removes it instead). */
  cancel(): void;
}

export function createDraftSaver({
  write,
  onWritten,
  setTimer = (run, ms) => setTimeout(run, ms),
  clearTimer = (timer) => clearTimeout(timer as ReturnType<typeof setTimeout>),
}: DraftSaverOptions): DraftSaver {
  let waiting: { slug: string; language: RunLanguage; text: string } | null = null;
  let timer: unknown = null;

  function cancel() {
    if (timer !== null) clearTimer(timer);
    timer = null;
    waiting = null;
  }

  function flush() {
    const draft = waiting;
    cancel();
    if (draft) onWritten(write(draft.slug, draft.language, draft.text));
  }

  return {
    save(slug, language, text) {
      if (waiting && (waiting.slug !== slug || waiting.language !== language)) flush();
      if (text.length <= IMMEDIATE_DRAFT_LIMIT) {
        cancel();
        onWritten(write(slug, language, text));
        return;
      }
      waiting = { slug, language, text };
      if (timer !== null) clearTimer(timer);
      timer = setTimer(flush, LARGE_DRAFT_DELAY_MS);
    },
    flush,
    cancel,
  };
}
