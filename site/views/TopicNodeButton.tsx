// A topic's card, in the graph and in the step list alike: its label, its solved count and a thin bar.
import { cn } from "../ui/cn.ts";
import type { TopicCard } from "./graph-layout.ts";
import { SolvedBar } from "./SolvedBar.tsx";

export interface TopicNodeButtonProps extends TopicCard {
  fullWidth?: boolean;
}

export function TopicNodeButton({ topicId, label, solved, total, selected, onSelect, fullWidth = false }: TopicNodeButtonProps) {
  const complete = total > 0 && solved >= total;
  return (
    <button
      type="button"
      disabled={total === 0}
      aria-pressed={selected}
      aria-label={`${label}, ${solved} of ${total} solved`}
      onClick={() => onSelect(topicId)}
      className={cn(
        "card relative flex items-center justify-between gap-2 overflow-hidden rounded-2xl! px-3 py-2 text-left",
        fullWidth ? "min-h-14 w-full" : "h-14 w-[168px]",
        "cursor-pointer disabled:cursor-not-allowed disabled:opacity-45",
        selected && "outline-2 outline-[var(--brand)] outline-solid focus-visible:outline-[2.5px] focus-visible:outline-[var(--focus)]",
        complete && "border-[var(--brand)]!",
      )}
    >
      <span className="line-clamp-2 text-sm leading-tight font-semibold text-[var(--ink)]">{label}</span>
      <span className="shrink-0 text-xs text-[var(--ink-soft)] tabular-nums">
        {solved}/{total}
      </span>
      <SolvedBar solved={solved} total={total} className="absolute inset-x-0 bottom-0 h-[3px] bg-[var(--line)]" />
    </button>
  );
}
