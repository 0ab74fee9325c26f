// Local calendar days as "YYYY-MM-DD" text. Every step from a day to a point in time goes through local noon,
// which exists on every day a time zone keeps (a daylight-saving change never moves noon off its day).
import { ToolError } from "./errors";

/** A local calendar day, "YYYY-MM-DD"; compares chronologically as plain text. */
export type Day = string;

export interface DayParts {
  readonly year: number;
  readonly month: number;
  readonly date: number;
}

const DAY = /^(\d{4})-(\d{2})-(\d{2})$/;

// setFullYear, because the Date constructor reads the years 0 to 99 as 1900 to 1999.
function localNoon(year: number, monthIndex: number, date: number): Date {
  const at = new Date(2000, 0, 1, 12, 0, 0, 0);
  at.setFullYear(year, monthIndex, date);
  at.setHours(12, 0, 0, 0);
  return at;
}

/** The parts of a valid day; undefined for a text that is not one, or a day the local zone skipped. */
export function parseDay(text: string): DayParts | undefined {
  const match = DAY.exec(text);
  if (!match) return undefined;
  const [year, month, date] = [Number(match[1]), Number(match[2]), Number(match[3])];
  if (month < 1 || month > 12 || date < 1 || date > 31) return undefined;
  const noon = localNoon(year, month - 1, date);
  const same = noon.getFullYear() === year && noon.getMonth() === month - 1 && noon.getDate() === date;
  return same ? { year, month, date } : undefined;
}

export function requireDay(text: string): DayParts {
  const parts = parseDay(text);
  if (!parts) throw new ToolError(`Invalid calendar day: ${text}`, "bad-day");
  return parts;
}

export function formatDay(year: number, month: number, date: number): Day {
  return `${String(year).padStart(4, "0")}-${String(month).padStart(2, "0")}-${String(date).padStart(2, "0")}`;
}

/** The local day that contains the point in time. */
export function dayOf(instant: Date): Day {
  if (Number.isNaN(instant.getTime())) throw new ToolError("Invalid Date value.", "bad-day");
  return formatDay(instant.getFullYear(), instant.getMonth() + 1, instant.getDate());
}

/** The day `offset` local calendar days after `day` (before it when negative); skipped days are stepped over. */
export function addDays(day: Day, offset: number): Day {
  const { year, month, date } = requireDay(day);
  if (!Number.isInteger(offset)) throw new ToolError(`Day offset must be an integer: ${offset}`, "bad-day");
  const result = dayOf(localNoon(year, month - 1, date + offset));
  if (offset >= 0) return result;
  // The noon of a skipped day falls on the day after it. Going back, that would give the day we started
  // from (and a streak counted backwards would never end), so step once more to the day before the gap.
  const calendar = new Date(0);
  calendar.setUTCFullYear(year, month - 1, date + offset);
  const meant = formatDay(calendar.getUTCFullYear(), calendar.getUTCMonth() + 1, calendar.getUTCDate());
  return result === meant ? result : dayOf(localNoon(year, month - 1, date + offset - 1));
}

/** Local noon of the 1st of a month, for the month grid. */
export function firstOfMonth(year: number, month: number): Date {
  return localNoon(year, month - 1, 1);
}

/** The number of days of a month, read from the day before the 1st of the next month. */
export function daysInMonth(year: number, month: number): number {
  return localNoon(year, month, 0).getDate();
}
