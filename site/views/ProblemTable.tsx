// Placeholder until the problem list lands: the page already hands it its final prop.
import type { Problem } from "../catalogue/catalogue.ts";

export interface ProblemTableProps {
  problems: readonly Problem[];
}

export function ProblemTable({ problems }: ProblemTableProps) {
  return <p className="text-[var(--ink-soft)]">{problems.length} problems.</p>;
}
