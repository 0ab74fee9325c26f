// Each difficulty's colours: the mark (arcs, dots) and the text.
import type { Difficulty } from "../engine/index.ts";

export const DIFFICULTY_COLOURS: Readonly<Record<Difficulty, { mark: string; text: string }>> = {
  Easy: { mark: "var(--easy)", text: "var(--easy-text)" },
  Medium: { mark: "var(--medium)", text: "var(--medium-text)" },
  Hard: { mark: "var(--hard)", text: "var(--hard-text)" },
};
