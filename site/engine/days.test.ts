// Runs under several time zones (see vitest.config.ts); rows that depend on the zone say so.
import { describe, expect, it } from "vitest";
import { addDays, dayOf, formatDay, parseDay, requireDay } from "./days";
import { ToolError } from "./errors";

const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
const APIA = zone === "Pacific/Apia";

function toolError(run: () => unknown): { code: string; message: string } | undefined {
  try {
    run();
  } catch (error) {
    if (error instanceof ToolError) return { code: error.code, message: error.message };
    throw error;
  }
  return undefined;
}

describe(`calendar days in ${zone}`, () => {
  it("runs in the zone the project asked for", () => {
    if (process.env.TZ) expect(zone).toBe(process.env.TZ);
  });

  it.each([
    ["2024-02-29", { year: 2024, month: 2, date: 29 }],
    ["2000-02-29", { year: 2000, month: 2, date: 29 }],
    ["0000-01-01", { year: 0, month: 1, date: 1 }],
    ["0000-02-29", { year: 0, month: 2, date: 29 }],
    ["0001-01-01", { year: 1, month: 1, date: 1 }],
    ["9999-12-31", { year: 9999, month: 12, date: 31 }],
    // Midnight did not exist here in São Paulo (clocks went from 00:00 to 01:00); noon did.
    ["2018-11-04", { year: 2018, month: 11, date: 4 }],
    // Apia skipped this whole day when it crossed the date line.
    ["2011-12-30", APIA ? undefined : { year: 2011, month: 12, date: 30 }],
  ])("parseDay(%j)", (text, parts) => {
    expect(parseDay(text)).toEqual(parts);
  });

  it.each([
    "2023-02-29", "1900-02-29", "2024-04-31", "2024-13-01", "2024-00-10", "2024-01-00", "2024-01-32",
    "2024-1-01", "20240-01-01", "2024/01/01", " 2024-01-01", "2024-01-01\n", "２０２４-０１-０１", "",
  ])("parseDay(%j) is no day", (text) => {
    expect(parseDay(text)).toBeUndefined();
  });

  it("requireDay names the text it refused", () => {
    expect(toolError(() => requireDay("2023-02-29"))).toEqual({ code: "bad-day", message: "Invalid calendar day: 2023-02-29" });
  });

  it.each([
    [5, 1, 2, "0005-01-02"],
    [12345, 11, 9, "12345-11-09"],
    [2024, 12, 31, "2024-12-31"],
  ])("formatDay(%d, %d, %d)", (year, month, date, day) => {
    expect(formatDay(year, month, date)).toBe(day);
  });

  it.each([
    ["2024-02-28", 1, "2024-02-29"],
    ["2024-02-28", 2, "2024-03-01"],
    ["2024-03-01", -1, "2024-02-29"],
    ["2023-12-31", 1, "2024-01-01"],
    ["2024-01-01", 366, "2025-01-01"],
    ["2024-05-10", 0, "2024-05-10"],
    ["0000-03-01", -1, "0000-02-29"],
    ["2018-11-03", 1, "2018-11-04"],
    ["2018-11-04", 1, "2018-11-05"],
    ["2011-12-29", 1, APIA ? "2011-12-31" : "2011-12-30"],
    ["2011-12-31", -1, APIA ? "2011-12-29" : "2011-12-30"],
  ])("addDays(%j, %d)", (day, offset, result) => {
    expect(addDays(day, offset)).toBe(result);
  });

  it.each([
    ["2024-01-01", 1.5, "Day offset must be an integer: 1.5"],
    ["2024-01-01", Number.NaN, "Day offset must be an integer: NaN"],
    ["2024-01-01", Number.POSITIVE_INFINITY, "Day offset must be an integer: Infinity"],
    // The day is tested before the offset.
    ["bad", 1.5, "Invalid calendar day: bad"],
    ["2024-02-30", 1, "Invalid calendar day: 2024-02-30"],
    ["2024-01-01", 1e12, "Invalid Date value."],
  ])("addDays(%j, %d) raises", (day, offset, message) => {
    expect(toolError(() => addDays(day, offset))).toEqual({ code: "bad-day", message });
  });

  it("dayOf reads the local calendar, not UTC", () => {
    const instant = new Date(Date.UTC(2024, 0, 1, 20));
    const expected: Record<string, string> = { "Pacific/Apia": "2024-01-02", "America/Sao_Paulo": "2024-01-01", UTC: "2024-01-01" };
    if (zone in expected) expect(dayOf(instant)).toBe(expected[zone]);
    expect(dayOf(new Date(2024, 4, 10, 23, 59, 59, 999))).toBe("2024-05-10");
    expect(dayOf(new Date(2024, 4, 11, 0, 0, 0, 0))).toBe("2024-05-11");
  });

  it("dayOf refuses an invalid date", () => {
    expect(toolError(() => dayOf(new Date(Number.NaN)))).toEqual({ code: "bad-day", message: "Invalid Date value." });
  });
});
