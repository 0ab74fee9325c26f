// Month arithmetic of the streak calendar. A shown month is a year and a month 1..12.
import type { Day } from "../engine/index.ts";

export interface Month {
  year: number;
  month: number;
}

const isIntegerText = (text: string | undefined) => text !== undefined && /^\d+$/.test(text);

/** The year and month of a day text; the local clock's month for anything else. */
export function parseMonth(day: string, now: Date = new Date()): Month {
  const [yearText, monthText] = day.split("-");
  if (isIntegerText(yearText) && isIntegerText(monthText)) {
    const year = Number(yearText);
    const month = Number(monthText);
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) return { year, month };
  }
  return { year: now.getFullYear(), month: now.getMonth() + 1 };
}

/** Local noon of a calendar day; setFullYear keeps the years below 100 as written. */
export function localNoon(year: number, month: number, day: number): Date {
  const at = new Date(2000, 0, 1, 12, 0, 0, 0);
  at.setFullYear(year, month - 1, day);
  at.setHours(12, 0, 0, 0);
  return at;
}

export function shiftMonth({ year, month }: Month, step: 1 | -1): Month {
  if (step === -1 && month === 1) return { year: year - 1, month: 12 };
  if (step === 1 && month === 12) return { year: year + 1, month: 1 };
  return { year, month: month + step };
}

/** The shown month is the month of today or later: the calendar goes no further forward. */
export function isAtEnd(shown: Month, today: Month): boolean {
  return shown.year > today.year || (shown.year === today.year && shown.month >= today.month);
}

/** January of year 1: the month grid knows no earlier month, so the calendar stops there. */
export function isAtStart(shown: Month): boolean {
  return shown.year < 1 || (shown.year === 1 && shown.month === 1);
}

export function formatDays(n: number): string {
  return n === 1 ? `${n} day` : `${n} days`;
}

/** The day of the month a `Day` names, for the cell's text. */
export function dateOfDay(day: Day): number {
  return Number(day.slice(-2));
}
