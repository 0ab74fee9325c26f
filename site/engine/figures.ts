// Figures the views show, derived from the catalogue and a progress record: counts, streaks, the month
// grid of the streak calendar and the random unsolved pick.
import { addDays, daysInMonth, firstOfMonth, formatDay, requireDay, type Day } from "./days";
import { ToolError } from "./errors";
import { DIFFICULTIES, type Difficulty, type ListId } from "./lists";
import { inList, isSolved, type ProblemFacts, type Progress } from "./progress";

export interface SolvedCount {
  readonly solved: number;
  readonly total: number;
}

export type DifficultyCounts = Readonly<Record<Difficulty | "all", SolvedCount>>;

/** Topic id to its counts, in the order the problems first name the topics; a topic without problems is absent. */
export type TopicCounts = ReadonlyMap<string, SolvedCount>;

export interface Streak {
  readonly current: number;
  readonly best: number;
}

/** Weeks of seven cells, each a day of the month or null. */
export type MonthGrid = readonly (readonly (Day | null)[])[];

export function countsByDifficulty(problems: readonly ProblemFacts[], list: ListId, progress: Progress): DifficultyCounts {
  const counts = { Easy: { solved: 0, total: 0 }, Medium: { solved: 0, total: 0 }, Hard: { solved: 0, total: 0 }, all: { solved: 0, total: 0 } };
  for (const problem of problems) {
    if (!inList(problem, list) || !DIFFICULTIES.includes(problem.difficulty)) continue;
    const solved = isSolved(progress, problem.slug) ? 1 : 0;
    for (const count of [counts[problem.difficulty], counts.all]) {
      count.total += 1;
      count.solved += solved;
    }
  }
  return counts;
}

export function countsByTopic(problems: readonly ProblemFacts[], list: ListId, progress: Progress): TopicCounts {
  const counts = new Map<string, { solved: number; total: number }>();
  for (const problem of problems) {
    if (!inList(problem, list)) continue;
    let count = counts.get(problem.topic);
    if (!count) counts.set(problem.topic, (count = { solved: 0, total: 0 }));
    count.total += 1;
    if (isSolved(progress, problem.slug)) count.solved += 1;
  }
  return counts;
}

/** Day to the number of problems first solved on it, in ascending day order. */
export function solvedPerDay(progress: Progress): ReadonlyMap<Day, number> {
  const perDay = new Map<Day, number>();
  for (const day of [...progress.solved.values()].sort()) perDay.set(day, (perDay.get(day) ?? 0) + 1);
  return perDay;
}

/**
 * The current streak runs back from today, or from yesterday when today has no solve yet, so it lasts
 * through the whole day after the last solve. Days after today (a clock set back) count only for the best.
 */
export function computeStreaks(progress: Progress, today: Day): Streak {
  requireDay(today);
  const days = new Set(progress.solved.values());

  let current = 0;
  const yesterday = addDays(today, -1);
  const anchor = days.has(today) ? today : days.has(yesterday) ? yesterday : undefined;
  for (let day = anchor; day !== undefined && days.has(day); day = addDays(day, -1)) current += 1;

  let best = 0;
  let run = 0;
  let previous: Day | undefined;
  for (const day of [...days].sort()) {
    run = previous !== undefined && day === addDays(previous, 1) ? run + 1 : 1;
    best = Math.max(best, run);
    previous = day;
  }
  return { current, best };
}

/** The weeks of a month, empty cells before the 1st and after the last day; 4 to 6 weeks. */
export function monthGrid(year: number, month: number, firstWeekday = 0): MonthGrid {
  if (!Number.isInteger(year) || year < 1 || year > 9999) throw new ToolError(`Invalid year: ${year}`, "bad-month");
  if (!Number.isInteger(month) || month < 1 || month > 12) throw new ToolError(`Invalid month: ${month}`, "bad-month");
  const leading = (firstOfMonth(year, month).getDay() - firstWeekday + 7) % 7;
  const cells: (Day | null)[] = Array.from({ length: leading }, () => null);
  const last = daysInMonth(year, month);
  for (let date = 1; date <= last; date += 1) cells.push(formatDay(year, month, date));
  while (cells.length % 7 !== 0) cells.push(null);
  const weeks: (Day | null)[][] = [];
  for (let i = 0; i < cells.length; i += 7) weeks.push(cells.slice(i, i + 7));
  return weeks;
}

/** One unsolved problem of the list, each equally likely; undefined, without drawing, when none is left. */
export function pickRandomUnsolved<P extends ProblemFacts>(
  problems: readonly P[],
  list: ListId,
  progress: Progress,
  random: () => number = Math.random,
): P | undefined {
  const candidates = problems.filter((p) => inList(p, list) && !isSolved(progress, p.slug));
  if (candidates.length === 0) return undefined;
  const n = candidates.length;
  return candidates[Math.min(n - 1, Math.max(0, Math.floor(random() * n)))];
}
