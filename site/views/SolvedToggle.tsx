// The problem header's solved button: shows the first-solve day, and marks or unmarks the problem. It follows
// the progress store, so an accepted run in the code pane turns it at once.
import { useState } from "react";
import { EMPTY_PROGRESS, progressStore, saveSolved, useHydratedStore } from "../engine/index.ts";

export interface SolvedToggleProps {
  slug: string;
  title: string;
}

export function SolvedToggle({ slug, title }: SolvedToggleProps) {
  const progress = useHydratedStore(progressStore, EMPTY_PROGRESS);
  const day = progress.solved.get(slug);
  // The store keeps its value when storage refuses the write, so the button already shows the truth; this says why.
  const [notSaved, setNotSaved] = useState<string>();

  return (
    <>
      <button
        type="button"
        aria-pressed={day !== undefined}
        aria-label={`Mark ${title} as solved`}
        onClick={() => setNotSaved(saveSolved(slug, day === undefined))}
        className="inline-flex min-h-11 items-center gap-2 rounded-[var(--radius-control)] border border-[var(--line-strong)] px-4 text-sm font-semibold transition-transform duration-150 active:scale-95 aria-pressed:border-transparent aria-pressed:bg-[var(--brand)] aria-pressed:text-[var(--brand-ink)]"
      >
        <svg viewBox="0 0 24 24" width="18" height="18" fill="none" stroke="currentColor" strokeWidth="2.5" aria-hidden="true">
          <path d="M5 12.5l4.5 4.5L19 7.5" />
        </svg>
        {day === undefined ? "Mark solved" : `Solved ${day}`}
      </button>
      {notSaved !== undefined && (
        <p role="alert" className="basis-full text-sm text-[var(--hard-text)]">
          {notSaved}
        </p>
      )}
    </>
  );
}
