// Placeholder until the roadmap view lands: the page already hands it its final prop.
import type { Problem } from "../catalogue/catalogue.ts";

export interface RoadmapAppProps {
  problems: readonly Problem[];
}

export function RoadmapApp({ problems }: RoadmapAppProps) {
  return <p className="text-[var(--ink-soft)]">{problems.length} problems on the roadmap.</p>;
}
