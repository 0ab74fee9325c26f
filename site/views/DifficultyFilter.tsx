// The roadmap's difficulty filter: a glass segmented control of "All" and the three difficulties.
import type { DifficultyFilter as DifficultyValue } from "../engine/index.ts";
import { GlassTabs, type GlassTabsOption } from "../ui/glass-tabs.tsx";
import { DIFFICULTY_COLOURS } from "./difficulty-colours.ts";
import { difficultyFilterOf } from "./filter-values.ts";

export function DifficultyDot({ colour }: { colour: string }) {
  return <span aria-hidden="true" className="block size-2 rounded-full" style={{ background: colour }} />;
}

export const DIFFICULTY_OPTIONS: readonly GlassTabsOption[] = [
  { value: "all", label: "All" },
  { value: "Easy", label: "Easy", icon: <DifficultyDot colour={DIFFICULTY_COLOURS.Easy.mark} /> },
  { value: "Medium", label: "Medium", icon: <DifficultyDot colour={DIFFICULTY_COLOURS.Medium.mark} /> },
  { value: "Hard", label: "Hard", icon: <DifficultyDot colour={DIFFICULTY_COLOURS.Hard.mark} /> },
];

export interface DifficultyFilterProps {
  value: DifficultyValue;
  onChange: (value: DifficultyValue) => void;
}

export function DifficultyFilter({ value, onChange }: DifficultyFilterProps) {
  return (
    <GlassTabs
      aria-label="Difficulty"
      size="lg"
      options={DIFFICULTY_OPTIONS}
      value={value}
      onValueChange={(next) => onChange(difficultyFilterOf(next))}
    />
  );
}
