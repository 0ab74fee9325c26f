// An icon button of the roadmap's toolbar: its label is read out and shown as a tooltip.
import type { ReactNode } from "react";
import { Button } from "../ui/button.tsx";
import { Tooltip, TooltipContent, TooltipTrigger } from "../ui/tooltip.tsx";

export interface ToolbarButtonProps {
  label: string;
  onClick: () => void;
  children: ReactNode;
}

export function ToolbarButton({ label, onClick, children }: ToolbarButtonProps) {
  return (
    <Tooltip>
      <TooltipTrigger asChild>
        <Button variant="outline" size="icon" onClick={onClick} className="size-11 rounded-[var(--radius-control)]">
          {children}
          <span className="sr-only">{label}</span>
        </Button>
      </TooltipTrigger>
      <TooltipContent>{label}</TooltipContent>
    </Tooltip>
  );
}
