// A thin bar filled from the left to the solved share; the fill's scale animates as the share changes.
import { cn } from "../ui/cn.ts";
import { solvedFraction } from "./solved-fraction.ts";

export function SolvedBar({ solved, total, className }: { solved: number; total: number; className: string }) {
  return (
    <span aria-hidden="true" className={cn("block overflow-hidden", className)}>
      <span
        className="block h-full origin-left rounded-[inherit] bg-[var(--brand)] transition-transform duration-200 ease-[var(--ease-out-soft)]"
        style={{ transform: `scaleX(${solvedFraction(solved, total)})` }}
      />
    </span>
  );
}
