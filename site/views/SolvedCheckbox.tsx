// A problem's solved checkbox: a native checkbox, invisible and 44 px square for the pointer, over a drawn box
// that fills with the brand colour and shows a check mark when ticked. The list page and the topic panel
// draw the box in their own sizes.
import { cva } from "class-variance-authority";

const box = cva(
  "pointer-events-none flex items-center justify-center transition-colors duration-150 ease-[var(--ease-out-soft)] peer-focus-visible:outline-offset-2 peer-focus-visible:outline-[var(--focus)] peer-focus-visible:outline-solid",
  {
    variants: {
      look: {
        table: "size-5 rounded-md border peer-focus-visible:outline-[2.5px]",
        panel: "size-6 rounded-[7px] border-2 peer-focus-visible:outline-2",
      },
      checked: {
        true: "border-[var(--brand)] bg-[var(--brand)]",
        false: "border-[var(--line-strong)] bg-[var(--surface-raised)]",
      },
    },
  },
);

// The table's mark fades and grows in; the panel's is there only while ticked.
const MARK = {
  table: { path: "M3.5 8.5L6.5 11.5L12.5 4.5", stroke: 2 },
  panel: { path: "M3.5 8.5 6.5 11.5 12.5 4.5", stroke: 2.5 },
} as const;
// Joined as plain text rather than through cn: the list page then never pays for the class merger's first call.
const TABLE_MARK_MOTION = "transition-[transform,opacity] duration-150 ease-[var(--ease-out-soft)]";

export interface SolvedCheckboxProps {
  title: string;
  checked: boolean;
  onChange: (checked: boolean) => void;
  look: "table" | "panel";
}

export function SolvedCheckbox({ title, checked, onChange, look }: SolvedCheckboxProps) {
  const mark = MARK[look];
  const shown = look === "panel" ? checked : true;
  return (
    <span className="relative mx-auto flex size-11 items-center justify-center">
      <input
        type="checkbox"
        checked={checked}
        onChange={(event) => onChange(event.target.checked)}
        aria-label={`Mark ${title} as solved`}
        className="peer absolute inset-0 size-11 cursor-pointer appearance-none rounded-[var(--radius-control)] opacity-0 focus-visible:outline-none"
      />
      <span aria-hidden="true" className={box({ look, checked })}>
        {shown && (
          <svg
            viewBox="0 0 16 16"
            width="14"
            height="14"
            fill="none"
            stroke="var(--brand-ink)"
            strokeWidth={mark.stroke}
            strokeLinecap="round"
            strokeLinejoin="round"
            className={look === "table" ? `${TABLE_MARK_MOTION} ${checked ? "scale-100 opacity-100" : "scale-75 opacity-0"}` : ""}
          >
            <path d={mark.path} />
          </svg>
        )}
      </span>
    </span>
  );
}
