// The study-list chooser: a radio group whose entries each show their own list's solved count and bar. Arrow
// keys, Home and End move the focus only; a click, Enter or Space chooses.
import { useRef, useState, type KeyboardEvent } from "react";
import type { ListId } from "../engine/index.ts";
import { cn } from "../ui/cn.ts";
import type { ListOption } from "./roadmap-state.ts";
import { SolvedBar } from "./SolvedBar.tsx";

export interface ListPickerProps {
  options: readonly ListOption[];
  value: ListId;
  onChange: (id: ListId) => void;
}

export function ListPicker({ options, value, onChange }: ListPickerProps) {
  const [active, setActive] = useState<ListId>(value);
  const [seen, setSeen] = useState<ListId>(value);
  // A list chosen elsewhere (another window, the stored value after mount) takes the tab stop with it.
  if (seen !== value) {
    setSeen(value);
    setActive(value);
  }
  const entries = useRef<(HTMLButtonElement | null)[]>([]);
  const has = (id: ListId) => options.some((o) => o.id === id);
  const tabStop = has(active) ? active : has(value) ? value : options[0]?.id;

  const choose = (id: ListId) => {
    setActive(id);
    onChange(id);
  };

  const moveTo = (index: number) => {
    const n = options.length;
    const target = options[((index % n) + n) % n];
    setActive(target.id);
    entries.current[((index % n) + n) % n]?.focus();
  };

  const onKeyDown = (event: KeyboardEvent<HTMLButtonElement>, index: number) => {
    if (options.length === 0) return;
    switch (event.key) {
      case "ArrowDown":
      case "ArrowRight":
        moveTo(index + 1);
        break;
      case "ArrowUp":
      case "ArrowLeft":
        moveTo(index - 1);
        break;
      case "Home":
        moveTo(0);
        break;
      case "End":
        moveTo(options.length - 1);
        break;
      case "Enter":
      case " ":
        choose(options[index].id);
        break;
      default:
        return;
    }
    event.preventDefault();
  };

  return (
    <div role="radiogroup" aria-label="Problem lists" className="card flex flex-col gap-1.5 p-2">
      {options.map((option, index) => {
        const checked = option.id === value;
        const { solved, total } = option.count;
        return (
          <button
            key={option.id}
            ref={(element) => {
              entries.current[index] = element;
            }}
            type="button"
            role="radio"
            aria-checked={checked}
            aria-label={`${option.label}, ${solved} of ${total} solved`}
            tabIndex={option.id === tabStop ? 0 : -1}
            onClick={() => choose(option.id)}
            onKeyDown={(event) => onKeyDown(event, index)}
            className={cn(
              "min-h-11 w-full rounded-[var(--radius-control)] border px-3 py-2.5 text-left",
              checked
                ? "border-[color-mix(in_oklch,var(--brand)_40%,transparent)] bg-[color-mix(in_oklch,var(--brand)_12%,transparent)]"
                : "border-transparent hover:bg-[var(--line)]",
            )}
          >
            <span className="flex items-center gap-2">
              <span className="flex size-4 shrink-0 items-center justify-center">
                {checked && (
                  <svg
                    viewBox="0 0 24 24"
                    width="16"
                    height="16"
                    fill="none"
                    stroke="var(--brand-text)"
                    strokeWidth="2.5"
                    strokeLinecap="round"
                    strokeLinejoin="round"
                    aria-hidden="true"
                  >
                    <path d="M20 6L9 17l-5-5" />
                  </svg>
                )}
              </span>
              <span className="min-w-0 flex-1 truncate text-sm font-medium text-[var(--ink)]">{option.label}</span>
              <span className="shrink-0 text-xs font-medium text-[var(--ink-soft)] tabular-nums">
                {solved} / {total}
              </span>
            </span>
            <SolvedBar solved={solved} total={total} className="mt-2 h-1.5 rounded-full bg-[var(--line-strong)]" />
          </button>
        );
      })}
    </div>
  );
}
