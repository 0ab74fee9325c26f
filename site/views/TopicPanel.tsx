// The modal panel of one topic's problems: a bottom sheet on small screens, a side panel from 640 px. It keeps
// keyboard focus inside while open and gives it back to where it was when it closes.
import { useEffect, useId, useRef, useState } from "react";
import { labelOfTopic, type Day, type Difficulty } from "../engine/index.ts";
import type { Problem } from "../catalogue/catalogue.ts";
import { cn } from "../ui/cn.ts";
import { SolvedCheckbox } from "./SolvedCheckbox.tsx";
import { VideoLinkCell } from "./VideoLinkCell.tsx";

export interface TopicPanelProps {
  topic: string;
  problems: readonly Problem[];
  solved: ReadonlyMap<string, Day>;
  /** Why the last mark could not be stored, when it could not. */
  notice?: string;
  onToggle: (slug: string, solved: boolean) => void;
  onClose: () => void;
}

export const FOCUSABLE_SELECTOR =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

const DIFFICULTY_PILL: Readonly<Record<Difficulty, { color: string; background: string }>> = {
  Easy: { color: "var(--easy-text)", background: "color-mix(in oklch, var(--easy) 14%, transparent)" },
  Medium: { color: "var(--medium-text)", background: "color-mix(in oklch, var(--medium) 16%, transparent)" },
  Hard: { color: "var(--hard-text)", background: "color-mix(in oklch, var(--hard) 14%, transparent)" },
};

const PLAY_MARK = "M6.5 4.8a1 1 0 0 0-1.5.86v8.68a1 1 0 0 0 1.5.86l7.5-4.34a1 1 0 0 0 0-1.72L6.5 4.8Z";

export function TopicPanel({ topic, problems, solved, notice, onToggle, onClose }: TopicPanelProps) {
  const [entered, setEntered] = useState(false);
  const dialog = useRef<HTMLElement>(null);
  const closeButton = useRef<HTMLButtonElement>(null);
  const latestClose = useRef(onClose);
  const headingId = useId();

  useEffect(() => {
    latestClose.current = onClose;
  }, [onClose]);

  // Opening: remember where focus was, enter on the next frame; closing gives focus back.
  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const frame = requestAnimationFrame(() => setEntered(true));
    return () => {
      cancelAnimationFrame(frame);
      opener?.focus({ preventScroll: true });
    };
  }, []);

  useEffect(() => {
    closeButton.current?.focus({ preventScroll: true });
  }, [topic]);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        event.preventDefault();
        latestClose.current();
        return;
      }
      if (event.key !== "Tab" || !dialog.current) return;
      const focusable = Array.from(dialog.current.querySelectorAll<HTMLElement>(FOCUSABLE_SELECTOR));
      const active = document.activeElement;
      const outside = !dialog.current.contains(active);
      if (focusable.length === 0) {
        event.preventDefault();
        closeButton.current?.focus();
      } else if (event.shiftKey && (active === focusable[0] || outside)) {
        event.preventDefault();
        focusable[focusable.length - 1].focus();
      } else if (!event.shiftKey && (active === focusable[focusable.length - 1] || outside)) {
        event.preventDefault();
        focusable[0].focus();
      }
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, []);

  const solvedCount = problems.filter((p) => solved.get(p.slug) !== undefined).length;

  return (
    <div className="fixed inset-0 z-50 flex flex-col justify-end sm:flex-row sm:items-stretch">
      <div
        aria-hidden="true"
        onClick={onClose}
        className={cn(
          "absolute inset-0 bg-[color-mix(in_oklch,var(--bg)_65%,transparent)] transition-opacity duration-200 ease-[var(--ease-out-soft)]",
          entered ? "opacity-100" : "opacity-0",
        )}
      />
      <section
        ref={dialog}
        role="dialog"
        aria-modal="true"
        aria-labelledby={headingId}
        className={cn(
          "relative flex max-h-[85dvh] w-full flex-col overflow-hidden rounded-t-[var(--radius-card)] border border-[var(--line)] bg-[var(--surface)]",
          "transition-[transform,opacity] duration-200 ease-[var(--ease-out-soft)]",
          "sm:h-dvh sm:max-h-none sm:w-[420px] sm:rounded-none sm:border-y-0 sm:border-r-0",
          entered ? "translate-x-0 translate-y-0 opacity-100" : "translate-y-6 opacity-0 sm:translate-x-6 sm:translate-y-0",
        )}
      >
        <header className="glass flex shrink-0 items-center justify-between gap-3 border-x-0! border-t-0! px-4 py-3.5 sm:px-5">
          <h2 id={headingId} className="font-display text-lg font-semibold text-[var(--ink)]">
            {labelOfTopic(topic)}
          </h2>
          <button
            ref={closeButton}
            type="button"
            aria-label="Close topic panel"
            onClick={onClose}
            className="flex size-11 shrink-0 cursor-pointer items-center justify-center rounded-[var(--radius-control)] text-[var(--ink-soft)] hover:text-[var(--ink)]"
          >
            <svg viewBox="0 0 20 20" width="20" height="20" fill="none" stroke="currentColor" strokeWidth="2" strokeLinecap="round" aria-hidden="true">
              <path d="M5 5l10 10M15 5L5 15" />
            </svg>
          </button>
        </header>
        <div className="flex-1 overflow-y-auto bg-[var(--surface)] p-4 sm:px-5">
          <p className="mb-4 text-sm text-[var(--ink-soft)] tabular-nums">
            {solvedCount} of {problems.length} solved
          </p>
          {notice !== undefined && (
            <p role="alert" className="mb-4 text-sm text-[var(--hard-text)]">
              {notice}
            </p>
          )}
          {problems.length === 0 ? (
            <p className="text-sm text-[var(--ink-soft)]">No problems in this topic yet.</p>
          ) : (
            <table className="w-full border-collapse">
              <thead className="sr-only">
                <tr>
                  <th scope="col">Solved</th>
                  <th scope="col">Problem</th>
                  <th scope="col">Difficulty</th>
                  <th scope="col">Video</th>
                </tr>
              </thead>
              <tbody>
                {problems.map((problem) => {
                  const done = solved.get(problem.slug) !== undefined;
                  return (
                    <tr key={problem.slug} className="border-b border-[var(--line)] last:border-b-0">
                      <td className="w-11 py-1 align-middle">
                        <SolvedCheckbox look="panel" title={problem.title} checked={done} onChange={(checked) => onToggle(problem.slug, checked)} />
                      </td>
                      <td className="px-2">
                        <a
                          href={`/problems/${problem.slug}`}
                          className={cn(
                            "flex min-h-11 items-center text-sm font-medium no-underline hover:underline",
                            done ? "text-[var(--ink-soft)]" : "text-[var(--ink)]",
                          )}
                        >
                          {problem.title}
                        </a>
                      </td>
                      <td className="px-1">
                        <span
                          className="inline-block rounded-full px-2.5 py-0.5 text-xs font-semibold whitespace-nowrap"
                          style={DIFFICULTY_PILL[problem.difficulty]}
                        >
                          {problem.difficulty}
                        </span>
                      </td>
                      <td className="w-11">
                        <VideoLinkCell
                          problem={problem}
                          watchLabel={`Watch video for ${problem.title}`}
                          size={16}
                          mark={PLAY_MARK}
                          className="flex size-11 items-center justify-center rounded-[var(--radius-control)] text-[var(--ink-soft)] hover:text-[var(--ink)]"
                        />
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          )}
        </div>
      </section>
    </div>
  );
}
