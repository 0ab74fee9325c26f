// The progress ring's geometry: one segment per difficulty, its length in proportion to that difficulty's
// problems, with a small gap between neighbours. Angles in radians, 0 to the right, clockwise on screen.
import { DIFFICULTIES, type Difficulty, type DifficultyCounts } from "../engine/index.ts";
import { solvedFraction } from "./solved-fraction.ts";

export const RING_SIZE = 160;
export const RING_CENTRE = 80;
export const RING_RADIUS = 68;
export const RING_STROKE = 12;
export const RING_GAP = 0.045;

export interface RingSegment {
  difficulty: Difficulty;
  /** The grey track; empty for a full circle, which is drawn as a circle. */
  trackPath: string;
  solvedPath: string | undefined;
  fullCircle: boolean;
  solvedFullCircle: boolean;
}

const TOP = -Math.PI / 2;

/** One elliptical-arc path from the start to the end angle, coordinates to three decimals. */
export function arcPath(cx: number, cy: number, radius: number, start: number, end: number): string {
  const point = (a: number) => `${(cx + radius * Math.cos(a)).toFixed(3)} ${(cy + radius * Math.sin(a)).toFixed(3)}`;
  const largeArc = end - start > Math.PI ? 1 : 0;
  return `M ${point(start)} A ${radius} ${radius} 0 ${largeArc} 1 ${point(end)}`;
}

const arc = (start: number, end: number) => arcPath(RING_CENTRE, RING_CENTRE, RING_RADIUS, start, end);

export function ringSegments(counts: DifficultyCounts): RingSegment[] {
  const drawn = DIFFICULTIES.filter((d) => counts[d].total > 0);
  if (drawn.length === 0) return [];
  if (drawn.length === 1) {
    const difficulty = drawn[0];
    const f = solvedFraction(counts[difficulty].solved, counts[difficulty].total);
    return [
      {
        difficulty,
        trackPath: "",
        solvedPath: f > 0 && f < 1 ? arc(TOP, TOP + 2 * Math.PI * f) : undefined,
        fullCircle: true,
        solvedFullCircle: f === 1,
      },
    ];
  }
  const whole = drawn.reduce((sum, d) => sum + counts[d].total, 0);
  if (!(whole > 0)) return [];
  const available = 2 * Math.PI - drawn.length * RING_GAP;
  let a = TOP + RING_GAP / 2;
  return drawn.map((difficulty) => {
    const { solved, total } = counts[difficulty];
    const sweep = (available * total) / whole;
    const f = solvedFraction(solved, total);
    const segment = {
      difficulty,
      trackPath: arc(a, a + sweep),
      solvedPath: f > 0 ? arc(a, a + sweep * f) : undefined,
      fullCircle: false,
      solvedFullCircle: false,
    };
    a += sweep + RING_GAP;
    return segment;
  });
}

/** "<solved> of <total> solved: Easy <s> of <t>, Medium ..., Hard ..." */
export function ringLabel(counts: DifficultyCounts): string {
  const parts = DIFFICULTIES.map((d) => `${d} ${counts[d].solved} of ${counts[d].total}`);
  return `${counts.all.solved} of ${counts.all.total} solved: ${parts.join(", ")}`;
}
