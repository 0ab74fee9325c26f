// Runs under several time zones (see vitest.config.ts); rows that depend on the zone say so.
import { describe, expect, it } from "vitest";
import type { Day } from "./days";
import { ToolError } from "./errors";
import { computeStreaks, monthGrid, solvedPerDay } from "./figures";
import type { Progress } from "./progress";

const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
const APIA = zone === "Pacific/Apia";

const progressOf = (days: readonly Day[]): Progress => ({ version: 1, solved: new Map(days.map((day, i) => [`p${i}`, day])) });
const range = (from: number, to: number, month = "2024-05") =>
  Array.from({ length: to - from + 1 }, (_, i) => `${month}-${String(from + i).padStart(2, "0")}`);

describe(`figures in ${zone}`, () => {
  it.each([
    ["no solves", [], "2024-05-10", 0, 0],
    ["today only", ["2024-05-10"], "2024-05-10", 1, 1],
    ["yesterday only", ["2024-05-09"], "2024-05-10", 1, 1],
    ["two days ago only", ["2024-05-08"], "2024-05-10", 0, 1],
    ["the three days before today", range(7, 9), "2024-05-10", 3, 3],
    ["four days up to today", range(7, 10), "2024-05-10", 4, 4],
    ["two problems today", ["2024-05-10", "2024-05-10"], "2024-05-10", 1, 1],
    ["today and two days after it", range(10, 12), "2024-05-10", 1, 3],
    ["an older longer run", [...range(1, 3), ...range(9, 10)], "2024-05-10", 2, 3],
    ["across the end of February", ["2024-02-28", "2024-02-29", "2024-03-01"], "2024-03-02", 3, 3],
    ["across a day without midnight", ["2018-11-03", "2018-11-04", "2018-11-05"], "2018-11-05", 3, 3],
    ["across Apia's skipped day", ["2011-12-29", "2011-12-31"], "2011-12-31", APIA ? 2 : 1, APIA ? 2 : 1],
    ["order of solving does not matter", ["2024-05-10", "2024-05-08", "2024-05-09"], "2024-05-10", 3, 3],
  ] as const)("computeStreaks: %s", (_, days, today, current, best) => {
    expect(computeStreaks(progressOf(days), today)).toEqual({ current, best });
  });

  it("computeStreaks refuses an invalid today", () => {
    expect(() => computeStreaks(progressOf([]), "2024-02-30")).toThrow(
      expect.objectContaining({ code: "bad-day", message: "Invalid calendar day: 2024-02-30" }),
    );
  });

  it("solvedPerDay counts each day, in day order", () => {
    const perDay = solvedPerDay(progressOf(["2024-05-10", "2024-05-09", "2024-05-10", "2023-12-31"]));
    expect([...perDay]).toEqual([["2023-12-31", 1], ["2024-05-09", 1], ["2024-05-10", 2]]);
  });

  // year, month, first weekday: weeks, empty cells before the 1st, empty cells after the last day.
  it.each([
    [2026, 2, 0, 4, 0, 0],
    [2026, 3, 0, 5, 0, 4],
    [2026, 8, 0, 6, 6, 5],
    [2026, 2, 1, 5, 6, 1],
    [1, 1, 0, 5, 1, 3],
    [2024, 2, 0, 5, 4, 2],
    [2011, 12, 0, 5, 4, 0],
    [9999, 12, 0, 5, 3, 1],
  ])("monthGrid(%d, %d, %d) has %d weeks", (year, month, firstWeekday, weeks, before, after) => {
    const grid = monthGrid(year, month, firstWeekday);
    const cells = grid.flat();
    expect(grid.length).toBe(weeks);
    expect(grid.every((week) => week.length === 7)).toBe(true);
    expect(cells.findIndex((cell) => cell !== null)).toBe(before);
    expect(cells.length - 1 - cells.findLastIndex((cell) => cell !== null)).toBe(after);
    const days = cells.filter((cell) => cell !== null);
    expect(days[0]).toBe(`${String(year).padStart(4, "0")}-${String(month).padStart(2, "0")}-01`);
    expect(days.every((day, i) => Number(day.slice(8)) === i + 1)).toBe(true);
  });

  it.each([
    [0, 1, "Invalid year: 0"],
    [10000, 1, "Invalid year: 10000"],
    [2024.5, 1, "Invalid year: 2024.5"],
    [Number.NaN, 1, "Invalid year: NaN"],
    [2024, 0, "Invalid month: 0"],
    [2024, 13, "Invalid month: 13"],
    [2024, 1.5, "Invalid month: 1.5"],
    [0, 13, "Invalid year: 0"],
  ])("monthGrid(%d, %d) raises", (year, month, message) => {
    let raised: unknown;
    try {
      monthGrid(year, month);
    } catch (error) {
      raised = error;
    }
    expect(raised).toBeInstanceOf(ToolError);
    expect(raised).toMatchObject({ name: "ToolError", code: "bad-month", message });
  });
});
