// The segmented control of the islands: a track of pill options over the ui-sdk radio group, the selected one
// marked by a solid highlight that the glass lens stands in for while it moves.
import type { ReactNode } from "react";
import { cn } from "./cn.ts";
import { LensOverlay } from "./lens-overlay.tsx";
import { SegmentedControl, SegmentedControlItem } from "./sdk/segmented-control.tsx";

export interface GlassTabsOption {
  value: string;
  label?: ReactNode;
  icon?: ReactNode;
  "aria-label"?: string;
}

export type GlassTabsSize = "sm" | "md" | "lg";

export interface GlassTabsProps {
  options: readonly GlassTabsOption[];
  value: string;
  onValueChange: (value: string) => void;
  name?: string;
  size?: GlassTabsSize;
  highlightClassName?: string;
  className?: string;
  "aria-label"?: string;
}

const HOST_CLASS = "relative isolate inline-flex items-center gap-1 rounded-full bg-black/[0.05] p-1 dark:bg-white/[0.08] ";

const OPTION_CLASS =
  "relative inline-flex cursor-pointer items-center justify-center rounded-full font-semibold whitespace-nowrap transition-colors duration-200 outline-none [[data-glass-moving]_&]:transition-none select-none focus-visible:ring-2 focus-visible:ring-[#3291FF] [&_svg]:shrink-0";

export const GLASS_TABS_SIZES: Record<GlassTabsSize, string> = {
  sm: "h-7 px-3 text-xs gap-1.5 [&_svg]:size-3.5",
  md: "h-8 px-3.5 text-[13px] gap-1.5 [&_svg]:size-4",
  lg: "h-10 px-4 text-sm gap-2 [&_svg]:size-4",
};

const SELECTED_CLASS =
  "text-neutral-900 dark:text-white [[data-glass-traveling]_&]:text-neutral-500 dark:[[data-glass-traveling]_&]:text-neutral-400";
const UNSELECTED_CLASS = "text-neutral-500 hover:text-neutral-900 dark:text-neutral-400 dark:hover:text-white";

const hasContent = (node: ReactNode) => node !== undefined && node !== null && node !== "";

export function GlassTabs({
  options,
  value,
  onValueChange,
  name,
  size = "md",
  highlightClassName = "bg-white dark:bg-neutral-700",
  className = "",
  "aria-label": ariaLabel,
}: GlassTabsProps) {
  return (
    <SegmentedControl
      aria-label={ariaLabel}
      value={value}
      name={name}
      onValueChange={(next) => onValueChange(next)}
      data-glass-host=""
      className={HOST_CLASS + className}
    >
      <LensOverlay value={value} />
      {options.map((option) => {
        const selected = option.value === value;
        return (
          <SegmentedControlItem
            key={option.value}
            value={option.value}
            aria-label={option["aria-label"]}
            className={[OPTION_CLASS, GLASS_TABS_SIZES[size], selected ? SELECTED_CLASS : UNSELECTED_CLASS].join(" ")}
          >
            {selected && (
              <span
                aria-hidden="true"
                data-glass-highlight=""
                className={"absolute inset-0 rounded-full [[data-glass-moving]_&]:opacity-0 " + highlightClassName}
              />
            )}
            {hasContent(option.icon) && <span className="relative z-20 flex">{option.icon}</span>}
            {hasContent(option.label) && <span className="relative z-20">{option.label}</span>}
          </SegmentedControlItem>
        );
      })}
    </SegmentedControl>
  );
}
