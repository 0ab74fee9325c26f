// Previous and next links of a problem page: the problem's neighbours among the Extended 250 problems of its
// topic, in catalogue order. Problems outside Extended 250 have none and are nobody's neighbour.
import type { Problem } from "./catalogue.ts";

export interface Neighbours {
  previous: Problem | null;
  next: Problem | null;
}

const NONE: Neighbours = Object.freeze({ previous: null, next: null });

/** Neighbours of every problem, keyed by slug. */
export function topicNeighbours(problems: readonly Problem[]): Map<string, Neighbours> {
  const byTopic = new Map<string, Problem[]>();
  for (const p of problems) {
    if (!p.lists.includes("extended250")) continue;
    const run = byTopic.get(p.topic) ?? [];
    run.push(p);
    byTopic.set(p.topic, run);
  }
  const out = new Map<string, Neighbours>();
  for (const p of problems) out.set(p.slug, NONE);
  for (const run of byTopic.values()) {
    run.forEach((p, i) => out.set(p.slug, { previous: run[i - 1] ?? null, next: run[i + 1] ?? null }));
  }
  return out;
}
