// Where a problem's video link goes: its walkthrough's watch page, or, where we know no video id, a search for
// one on the same site. We never make up an id.
import type { Problem } from "./catalogue.ts";

export interface VideoLink {
  href: string;
  /** True when the link searches rather than naming a video. */
  search: boolean;
}

export function videoLink(problem: Pick<Problem, "title" | "video">): VideoLink {
  if (problem.video !== "") return { href: `https://www.youtube.com/watch?v=${encodeURIComponent(problem.video)}`, search: false };
  return { href: `https://www.youtube.com/results?search_query=${encodeURIComponent(`${problem.title} walkthrough`)}`, search: true };
}
