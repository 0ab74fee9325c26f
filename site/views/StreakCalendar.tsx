// One month of solving days, paged back from the month of today, with the current and the best streak.
import { useId, useState } from "react";
import { monthGrid, type Day } from "../engine/index.ts";
import { cn } from "../ui/cn.ts";
import { dateOfDay, formatDays, isAtEnd, isAtStart, localNoon, parseMonth, shiftMonth, type Month } from "./calendar.ts";

export interface StreakCalendarProps {
  perDay: ReadonlyMap<Day, number>;
  today: Day;
  current: number;
  best: number;
  weekStartsOn?: number;
}

// The web view's own locale.
const MONTH_HEADING = new Intl.DateTimeFormat(undefined, { month: "long", year: "numeric" });
const WEEKDAY_NARROW = new Intl.DateTimeFormat(undefined, { weekday: "narrow" });
const WEEKDAY_LONG = new Intl.DateTimeFormat(undefined, { weekday: "long" });
const DAY_NAME = new Intl.DateTimeFormat(undefined, { month: "long", day: "numeric", year: "numeric" });

const NAV_BUTTON =
  "flex size-11 items-center justify-center rounded-[var(--radius-control)] text-[var(--ink-soft)] hover:bg-[var(--line)] hover:text-[var(--ink)] disabled:cursor-not-allowed disabled:opacity-40 disabled:hover:bg-transparent disabled:hover:text-[var(--ink-soft)]";

function Chevron({ path }: { path: string }) {
  return (
    <svg viewBox="0 0 24 24" width="18" height="18" fill="none" stroke="currentColor" strokeWidth="2" strokeLinecap="round" strokeLinejoin="round" aria-hidden="true">
      <path d={path} />
    </svg>
  );
}

function dayParts(day: Day): [number, number, number] {
  return [Number(day.slice(0, -6)), Number(day.slice(-5, -3)), dateOfDay(day)];
}

function StreakTile({ label, value, flame = false }: { label: string; value: number; flame?: boolean }) {
  return (
    <div className="rounded-[var(--radius-control)] border border-[var(--line)] bg-[var(--surface-raised)] p-3">
      <p className="text-xs text-[var(--ink-soft)]">
        {flame && <span aria-hidden="true">🔥 </span>}
        {label}
      </p>
      <p className="font-display text-lg font-bold text-[var(--ink)] tabular-nums">{formatDays(value)}</p>
    </div>
  );
}

export function StreakCalendar({ perDay, today, current, best, weekStartsOn = 0 }: StreakCalendarProps) {
  const todayMonth = parseMonth(today);
  const [shown, setShown] = useState<Month>(todayMonth);
  const headingId = useId();
  const heading = MONTH_HEADING.format(localNoon(shown.year, shown.month, 1));
  const weeks = monthGrid(shown.year, shown.month, weekStartsOn);
  const atEnd = isAtEnd(shown, todayMonth);

  return (
    <section aria-labelledby={headingId} className="card w-full p-3 sm:p-4">
      <div className="mb-3 flex items-center justify-between">
        <button type="button" aria-label="Previous month" disabled={isAtStart(shown)} onClick={() => setShown(shiftMonth(shown, -1))} className={NAV_BUTTON}>
          <Chevron path="M15 18l-6-6 6-6" />
        </button>
        <h2 id={headingId} className="text-center font-display text-base font-semibold text-[var(--ink)]">
          {heading}
        </h2>
        <button type="button" aria-label="Next month" disabled={atEnd} onClick={() => setShown(shiftMonth(shown, 1))} className={NAV_BUTTON}>
          <Chevron path="M9 18l6-6-6-6" />
        </button>
      </div>
      <table aria-labelledby={headingId} className="mx-auto border-collapse">
        <thead>
          <tr>
            {Array.from({ length: 7 }, (_, t) => {
              const weekday = localNoon(2026, 1, 4 + ((weekStartsOn + t) % 7));
              return (
                <th key={t} scope="col" aria-label={WEEKDAY_LONG.format(weekday)} className="size-10 p-0 text-xs font-medium text-[var(--ink-faint)]">
                  {WEEKDAY_NARROW.format(weekday)}
                </th>
              );
            })}
          </tr>
        </thead>
        <tbody>
          {weeks.map((week, w) => (
            <tr key={w}>
              {week.map((day, d) => {
                if (day === null) return <td key={d} className="size-10 p-0" />;
                const count = perDay.get(day) ?? 0;
                return (
                  <td key={d} aria-label={`${DAY_NAME.format(localNoon(...dayParts(day)))}: ${count} solved`} className="size-10 p-0 text-center">
                    <span
                      aria-hidden="true"
                      className={cn(
                        "mx-auto flex size-9 items-center justify-center rounded-full text-sm tabular-nums",
                        count > 0 ? "bg-[var(--brand)] font-semibold text-[var(--brand-ink)]" : day > today ? "text-[var(--ink-faint)]" : "text-[var(--ink)]",
                        day === today && "ring-2 ring-[var(--brand)] ring-offset-2 ring-offset-[var(--surface)]",
                      )}
                    >
                      {dateOfDay(day)}
                    </span>
                  </td>
                );
              })}
            </tr>
          ))}
        </tbody>
      </table>
      <div className="mt-4 grid grid-cols-2 gap-2.5">
        <StreakTile label="Current streak" value={current} flame />
        <StreakTile label="Best streak" value={best} />
      </div>
      <p className="mt-3 text-center text-xs text-[var(--ink-soft)]">Solve one problem a day to keep your streak.</p>
    </section>
  );
}
