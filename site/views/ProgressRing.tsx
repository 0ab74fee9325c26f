// The solved share of the current list as a donut, one segment per difficulty, with a legend beside it.
import { DIFFICULTIES, type DifficultyCounts } from "../engine/index.ts";
import { DIFFICULTY_COLOURS } from "./difficulty-colours.ts";
import { RING_CENTRE, RING_RADIUS, RING_SIZE, RING_STROKE, ringLabel, ringSegments } from "./ring.ts";

export interface ProgressRingProps {
  counts: DifficultyCounts;
}

const STROKE = { fill: "none", strokeWidth: RING_STROKE, strokeLinecap: "butt" } as const;

function Circle({ colour }: { colour: string }) {
  return <circle cx={RING_CENTRE} cy={RING_CENTRE} r={RING_RADIUS} stroke={colour} {...STROKE} />;
}

export function ProgressRing({ counts }: ProgressRingProps) {
  const segments = ringSegments(counts);
  return (
    <div className="card flex flex-col items-center gap-4 p-4 min-[360px]:flex-row">
      <div className="relative size-40 shrink-0">
        <svg role="img" aria-label={ringLabel(counts)} viewBox={`0 0 ${RING_SIZE} ${RING_SIZE}`} width={RING_SIZE} height={RING_SIZE}>
          {segments.length === 0 && <Circle colour="var(--line-strong)" />}
          {segments.map((segment) => {
            const colour = DIFFICULTY_COLOURS[segment.difficulty].mark;
            if (segment.fullCircle) {
              return (
                <g key={segment.difficulty}>
                  <Circle colour="var(--line-strong)" />
                  {segment.solvedFullCircle && <Circle colour={colour} />}
                  {segment.solvedPath && <path d={segment.solvedPath} stroke={colour} {...STROKE} />}
                </g>
              );
            }
            return (
              <g key={segment.difficulty}>
                <path d={segment.trackPath} stroke="var(--line-strong)" {...STROKE} />
                {segment.solvedPath && <path d={segment.solvedPath} stroke={colour} {...STROKE} />}
              </g>
            );
          })}
        </svg>
        <div aria-hidden="true" className="pointer-events-none absolute inset-0 flex flex-col items-center justify-center">
          <span className="font-display text-[1.875rem] leading-none font-bold text-[var(--ink)] tabular-nums">{counts.all.solved}</span>
          <span className="text-xs text-[var(--ink-soft)]">of {counts.all.total}</span>
        </div>
      </div>
      <ul className="grid w-full flex-1 gap-2 text-sm">
        {DIFFICULTIES.map((difficulty) => (
          <li key={difficulty} className="flex items-center gap-2">
            <span aria-hidden="true" className="size-2.5 shrink-0 rounded-full" style={{ background: DIFFICULTY_COLOURS[difficulty].mark }} />
            <span className="font-medium" style={{ color: DIFFICULTY_COLOURS[difficulty].text }}>
              {difficulty}
            </span>
            <span className="ml-auto whitespace-nowrap text-[var(--ink-soft)] tabular-nums">
              {counts[difficulty].solved} / {counts[difficulty].total}
            </span>
          </li>
        ))}
      </ul>
    </div>
  );
}
