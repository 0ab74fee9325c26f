import { describe, expect, it } from "vitest";
import type { DifficultyCounts } from "../engine/index.ts";
import { arcPath, ringLabel, ringSegments } from "./ring.ts";

const counts = (easy: [number, number], medium: [number, number], hard: [number, number]): DifficultyCounts => {
  const c = (solved: number, total: number) => ({ solved, total });
  return {
    Easy: c(...easy),
    Medium: c(...medium),
    Hard: c(...hard),
    all: c(easy[0] + medium[0] + hard[0], easy[1] + medium[1] + hard[1]),
  };
};

describe("arcPath", () => {
  it("writes three decimals and sets the large-arc flag beyond half a turn", () => {
    expect(arcPath(80, 80, 68, -Math.PI / 2, 0)).toBe("M 80.000 12.000 A 68 68 0 0 1 148.000 80.000");
    expect(arcPath(80, 80, 68, -Math.PI / 2, Math.PI * 0.6)).toMatch(/^M 80\.000 12\.000 A 68 68 0 1 1 /);
  });
});

describe("ringSegments", () => {
  it("gives Core 150's three tracks with nothing solved", () => {
    const segments = ringSegments(counts([0, 28], [0, 101], [0, 21]));
    expect(segments.map((s) => [s.difficulty, s.trackPath, s.solvedPath])).toEqual([
      ["Easy", "M 81.530 12.017 A 68 68 0 0 1 142.615 53.480", undefined],
      ["Medium", "M 143.745 56.323 A 68 68 0 1 1 25.561 39.252", undefined],
      ["Hard", "M 27.449 36.844 A 68 68 0 0 1 78.470 12.017", undefined],
    ]);
  });

  it("draws a fully solved segment's solved path over its whole track, and keeps the gaps", () => {
    const segments = ringSegments(counts([28, 28], [101, 101], [21, 21]));
    expect(segments.every((s) => s.solvedPath === s.trackPath && !s.fullCircle)).toBe(true);
    const partly = ringSegments(counts([14, 28], [0, 101], [0, 0]));
    expect(partly.map((s) => s.difficulty)).toEqual(["Easy", "Medium"]);
    expect(partly[0].solvedPath).not.toBe(partly[0].trackPath);
  });

  it.each([
    ["none solved", [0, 10], undefined, false],
    ["a quarter solved", [5, 20], "M 80.000 12.000 A 68 68 0 0 1 148.000 80.000", false],
    ["all solved", [10, 10], undefined, true],
    ["more solved than there are, clamped", [12, 10], undefined, true],
  ] as const)("a single difficulty is a full circle: %s", (_, [solved, total], solvedPath, solvedFullCircle) => {
    expect(ringSegments(counts([0, 0], [solved, total], [0, 0]))).toEqual([
      { difficulty: "Medium", trackPath: "", solvedPath, fullCircle: true, solvedFullCircle },
    ]);
  });

  it("draws nothing but the grey circle without problems", () => {
    expect(ringSegments(counts([0, 0], [0, 0], [0, 0]))).toEqual([]);
  });
});

it("names the ring by its counts", () => {
  expect(ringLabel(counts([0, 28], [0, 101], [0, 21]))).toBe("0 of 150 solved: Easy 0 of 28, Medium 0 of 101, Hard 0 of 21");
});
