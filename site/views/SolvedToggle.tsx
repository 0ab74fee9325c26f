// Placeholder until the solved toggle lands: its unsolved markup, without behaviour yet.
export interface SolvedToggleProps {
  slug: string;
  title: string;
}

export function SolvedToggle({ title }: SolvedToggleProps) {
  return (
    <button
      type="button"
      aria-pressed={false}
      aria-label={`Mark ${title} as solved`}
      className="inline-flex min-h-11 items-center gap-2 rounded-[var(--radius-control)] border border-[var(--line-strong)] px-4 text-sm font-semibold"
    >
      Mark solved
    </button>
  );
}
