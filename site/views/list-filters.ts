// The list page's rules, apart from rendering: the filters as the address carries them, the order of the rows,
// the search index and which problems match.
import MiniSearch, { type SearchResult } from "minisearch";
import { inList, isSolved, labelOfTopic, type DifficultyFilter, type ListId, type Progress } from "../engine/index.ts";
import type { Problem } from "../catalogue/catalogue.ts";
import { difficultyFilterOf, statusFilterOf, TOPIC_ORDER, TOPIC_TABLE, topicFilterOf, type StatusFilter } from "./filter-values.ts";

export type { StatusFilter };

export interface ListFilters {
  /** The search text as typed, not trimmed. */
  q: string;
  topic: string;
  difficulty: DifficultyFilter;
  status: StatusFilter;
}

export const NO_FILTERS: ListFilters = Object.freeze({ q: "", topic: "all", difficulty: "all", status: "all" });

/** Rows beyond this wait for "Show all". */
export const ROW_CAP = 150;

/** The filters an address asks for; values we do not know mean no filter. */
export function readFilters(search: string): ListFilters {
  const params = new URLSearchParams(search);
  return {
    q: params.get("q") ?? "",
    topic: topicFilterOf(params.get("topic")),
    difficulty: difficultyFilterOf(params.get("difficulty")),
    status: statusFilterOf(params.get("status")),
  };
}

/**
 * The address with the filters written into its query: other parameters stay where they are, a filter that
 * is already there keeps its place, a new one goes last, and a filter that filters nothing is left out.
 */
export function addressWithFilters(location: { pathname: string; search: string; hash: string }, filters: ListFilters): string {
  const params = new URLSearchParams(location.search);
  const values: [string, string | undefined][] = [
    ["q", filters.q.trim() === "" ? undefined : filters.q],
    ["topic", filters.topic === "all" ? undefined : filters.topic],
    ["difficulty", filters.difficulty === "all" ? undefined : filters.difficulty],
    ["status", filters.status === "all" ? undefined : filters.status],
  ];
  for (const [name, value] of values) {
    if (value === undefined) params.delete(name);
    else params.set(name, value);
  }
  const query = params.toString();
  return `${location.pathname}${query === "" ? "" : `?${query}`}${location.hash}`;
}

/** The problems by topic in the topic table's order, catalogue order within a topic; unknown topics last. */
export function baseOrder(problems: readonly Problem[]): Problem[] {
  const key = (p: Problem) => TOPIC_ORDER.get(p.topic) ?? TOPIC_TABLE.length;
  return problems.map((p, i) => ({ p, i })).sort((a, b) => key(a.p) - key(b.p) || a.i - b.i).map(({ p }) => p);
}

export function listMembers(ordered: readonly Problem[], list: ListId): Problem[] {
  return ordered.filter((p) => inList(p, list));
}

interface SearchDocument {
  slug: string;
  title: string;
  topicLabel: string;
}

/**
 * The search index, filled a few problems at a time: the list fills it while the page is idle, as building it
 * at once holds up a slow machine. A search made before it is full adds the rest first.
 */
export interface ProblemIndex {
  search(text: string): SearchResult[];
  /** Adds up to `count` more problems; whether any are still missing. */
  fill(count: number): boolean;
}

export function searchIndex(problems: readonly Problem[]): ProblemIndex {
  const index = new MiniSearch<SearchDocument>({
    fields: ["title", "topicLabel"],
    idField: "slug",
    searchOptions: { prefix: true, fuzzy: 0.2 },
  });
  let added = 0;
  const fill = (count: number) => {
    const end = Math.min(problems.length, added + count);
    index.addAll(problems.slice(added, end).map((p) => ({ slug: p.slug, title: p.title, topicLabel: labelOfTopic(p.topic) })));
    added = end;
    return added < problems.length;
  };
  return {
    fill,
    search(text) {
      fill(problems.length);
      return index.search(text);
    },
  };
}

/** The problems that pass the search and the filters: by score with a search text, else in the given order. */
export function matchProblems(
  members: readonly Problem[],
  filters: ListFilters,
  progress: Progress,
  index: ProblemIndex,
): Problem[] {
  const text = filters.q.trim();
  let scores: Map<string, number> | undefined;
  if (text !== "") scores = new Map(index.search(text).map((r) => [String(r.id), r.score]));
  const kept = members.filter((p) => {
    if (scores && !scores.has(p.slug)) return false;
    if (filters.topic !== "all" && p.topic !== filters.topic) return false;
    if (filters.difficulty !== "all" && p.difficulty !== filters.difficulty) return false;
    if (filters.status !== "all" && isSolved(progress, p.slug) !== (filters.status === "solved")) return false;
    return true;
  });
  // Array.prototype.sort is stable: equal scores keep the given order.
  return scores ? kept.sort((a, b) => scores.get(b.slug)! - scores.get(a.slug)!) : kept;
}
