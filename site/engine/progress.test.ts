import { describe, expect, it, vi } from "vitest";
import { countsByDifficulty, countsByTopic, pickRandomUnsolved } from "./figures";
import type { ListId } from "./lists";
import { EMPTY_PROGRESS, inList, isSolved, markSolved, unmarkSolved, type ProblemFacts, type Progress } from "./progress";

const record = (...entries: [string, string][]): Progress => ({ version: 1, solved: new Map(entries) });

describe("the progress record", () => {
  const base = record(["two-sum", "2024-05-10"], ["3sum", "2024-05-11"]);

  it.each([
    ["a new slug is appended", "counter", "2024-05-12", [["two-sum", "2024-05-10"], ["3sum", "2024-05-11"], ["counter", "2024-05-12"]]],
    ["a later day leaves the first", "two-sum", "2024-06-01", [["two-sum", "2024-05-10"], ["3sum", "2024-05-11"]]],
    ["the same day leaves it", "two-sum", "2024-05-10", [["two-sum", "2024-05-10"], ["3sum", "2024-05-11"]]],
    ["an earlier day replaces it in its place", "two-sum", "2024-01-02", [["two-sum", "2024-01-02"], ["3sum", "2024-05-11"]]],
    ["an all-digit slug keeps its place", "132", "2024-05-12", [["two-sum", "2024-05-10"], ["3sum", "2024-05-11"], ["132", "2024-05-12"]]],
  ])("markSolved: %s", (_, slug, day, entries) => {
    const marked = markSolved(base, slug, day);
    expect([...marked.solved]).toEqual(entries);
    expect(marked).not.toBe(base);
  });

  it("markSolved refuses an invalid day and leaves the record as it was", () => {
    expect(() => markSolved(base, "counter", "2023-02-29")).toThrow(
      expect.objectContaining({ name: "ToolError", code: "bad-day", message: "Invalid calendar day: 2023-02-29" }),
    );
    expect([...base.solved]).toEqual([["two-sum", "2024-05-10"], ["3sum", "2024-05-11"]]);
  });

  it("unmarkSolved removes one entry; an absent slug gives an equal copy", () => {
    expect([...unmarkSolved(base, "two-sum").solved]).toEqual([["3sum", "2024-05-11"]]);
    const copy = unmarkSolved(base, "counter");
    expect(copy).toEqual(base);
    expect(copy).not.toBe(base);
  });

  it("names of object members are ordinary slugs", () => {
    for (const slug of ["constructor", "__proto__", "toString", "hasOwnProperty"]) {
      expect(isSolved(EMPTY_PROGRESS, slug)).toBe(false);
      const marked = markSolved(EMPTY_PROGRESS, slug, "2024-05-10");
      expect(isSolved(marked, slug)).toBe(true);
      expect(isSolved(unmarkSolved(marked, slug), slug)).toBe(false);
    }
    expect(EMPTY_PROGRESS.solved.size).toBe(0);
  });

  it("inList takes every problem for all, else the problem's lists", () => {
    expect(inList({ lists: ["all"] }, "all")).toBe(true);
    expect(inList({ lists: ["all"] }, "extended250")).toBe(false);
    expect(inList({ lists: ["core150", "extended250", "all"] }, "core150")).toBe(true);
    expect(inList({ lists: ["core150", "extended250", "all"] }, "blind75")).toBe(false);
  });
});

const problem = (slug: string, topic: string, difficulty: ProblemFacts["difficulty"], lists: ListId[]): ProblemFacts => ({
  slug,
  topic,
  difficulty,
  lists,
});

const FIXTURE: readonly ProblemFacts[] = [
  problem("two-sum", "arrays-hashing", "Easy", ["blind75", "core150", "extended250", "all"]),
  problem("wiggle-sort", "arrays-hashing", "Medium", ["all"]),
  problem("trapping-rain-water", "two-pointers", "Hard", ["core150", "extended250", "all"]),
  problem("counter", "javascript", "Easy", ["all"]),
];

describe("counts", () => {
  const progress: Progress = {
    version: 1,
    solved: new Map([["two-sum", "2024-05-01"], ["counter", "2024-05-02"], ["not-in-the-catalogue", "2024-05-03"]]),
  };

  it.each([
    ["all", [2, 2], [0, 1], [0, 1], [2, 4]],
    ["blind75", [1, 1], [0, 0], [0, 0], [1, 1]],
    ["core150", [1, 1], [0, 0], [0, 1], [1, 2]],
  ] as const)("countsByDifficulty over %s", (list, easy, medium, hard, all) => {
    const count = ([solved, total]: readonly number[]) => ({ solved, total });
    expect(countsByDifficulty(FIXTURE, list, progress)).toEqual({ Easy: count(easy), Medium: count(medium), Hard: count(hard), all: count(all) });
  });

  it("countsByTopic has topics in order of first mention and none without problems", () => {
    expect([...countsByTopic(FIXTURE, "all", progress)]).toEqual([
      ["arrays-hashing", { solved: 1, total: 2 }],
      ["two-pointers", { solved: 0, total: 1 }],
      ["javascript", { solved: 1, total: 1 }],
    ]);
    expect([...countsByTopic(FIXTURE, "blind75", progress)]).toEqual([["arrays-hashing", { solved: 1, total: 1 }]]);
  });
});

describe("pickRandomUnsolved", () => {
  const progress: Progress = { version: 1, solved: new Map([["counter", "2024-05-02"]]) };

  // Over "all" the unsolved candidates are two-sum, wiggle-sort and trapping-rain-water.
  it.each([
    [0, "two-sum"],
    [0.3333, "two-sum"],
    [0.34, "wiggle-sort"],
    [0.6667, "trapping-rain-water"],
    [0.9999, "trapping-rain-water"],
    [1, "trapping-rain-water"],
    [-1, "two-sum"],
  ])("random %d picks %s", (r, slug) => {
    expect(pickRandomUnsolved(FIXTURE, "all", progress, () => r)?.slug).toBe(slug);
  });

  it("keeps to the list and never draws without candidates", () => {
    expect(pickRandomUnsolved(FIXTURE, "core150", progress, () => 0.9)?.slug).toBe("trapping-rain-water");
    const random = vi.fn(() => 0.5);
    const everything: Progress = { version: 1, solved: new Map(FIXTURE.map((p) => [p.slug, "2024-05-01"])) };
    expect(pickRandomUnsolved(FIXTURE, "all", everything, random)).toBeUndefined();
    expect(pickRandomUnsolved([], "all", progress, random)).toBeUndefined();
    expect(random).not.toHaveBeenCalled();
  });
});
