import { describe, expect, it } from "vitest";
import { formatDays, isAtEnd, isAtStart, localNoon, parseMonth, shiftMonth } from "./calendar.ts";

const NOW = new Date(2030, 4, 20, 9);

describe("calendar months", () => {
  it.each([
    ["2026-12-13", { year: 2026, month: 12 }],
    ["0001-01-01", { year: 1, month: 1 }],
    ["9999-12-31", { year: 9999, month: 12 }],
    ["0000-05-01", { year: 2030, month: 5 }],
    ["2026-13-01", { year: 2030, month: 5 }],
    ["2026-00-01", { year: 2030, month: 5 }],
    ["2026-1.5-01", { year: 2030, month: 5 }],
    ["", { year: 2030, month: 5 }],
  ])("parseMonth(%j)", (day, month) => {
    expect(parseMonth(day, NOW)).toEqual(month);
  });

  it("shifts across the turn of the year", () => {
    expect(shiftMonth({ year: 2026, month: 1 }, -1)).toEqual({ year: 2025, month: 12 });
    expect(shiftMonth({ year: 2025, month: 12 }, 1)).toEqual({ year: 2026, month: 1 });
    expect(shiftMonth({ year: 2026, month: 6 }, 1)).toEqual({ year: 2026, month: 7 });
  });

  it("stops forward at the month of today and backward at January of year 1", () => {
    const today = { year: 2026, month: 12 };
    expect(isAtEnd({ year: 2026, month: 11 }, today)).toBe(false);
    expect(isAtEnd(today, today)).toBe(true);
    expect(isAtEnd({ year: 2027, month: 1 }, today)).toBe(true);
    expect(isAtStart({ year: 1, month: 1 })).toBe(true);
    expect(isAtStart({ year: 1, month: 2 })).toBe(false);
  });

  it("takes two-digit years as written and counts days in words", () => {
    expect(localNoon(99, 3, 1).getFullYear()).toBe(99);
    expect([0, 1, 2].map(formatDays)).toEqual(["0 days", "1 day", "2 days"]);
  });
});
