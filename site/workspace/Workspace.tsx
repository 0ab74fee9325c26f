// Every problem page's body: the problem column and the code column side by side with a draggable divider from
// 64rem up, one at a time with a Problem/Code switch below it. Neither the sizes nor the switch are stored.
import { useState, type ReactNode } from "react";
import { GlassTabs, type GlassTabsOption } from "../ui/glass-tabs.tsx";
import { ResizableHandle, ResizablePanel, ResizablePanelGroup } from "../ui/resizable.tsx";
import { cn } from "../ui/cn.ts";

type Column = "problem" | "code";

const COLUMNS: readonly GlassTabsOption[] = [
  { value: "problem", label: "Problem" },
  { value: "code", label: "Code" },
];

export interface WorkspaceProps {
  /** The problem column, static markup of the page. */
  problem?: ReactNode;
  /** The code pane island. */
  code?: ReactNode;
}

export function Workspace({ problem, code }: WorkspaceProps) {
  const [shown, setShown] = useState<Column>("problem");

  function show(column: string) {
    setShown(column as Column);
    window.scrollTo({ top: 0 });
  }

  return (
    <div className="workspace lg:h-[calc(100dvh-5.75rem)]">
      <div className="sticky top-[4.75rem] z-20 mb-3 flex justify-center lg:hidden">
        <GlassTabs aria-label="Show" size="lg" options={COLUMNS} value={shown} onValueChange={show} className="glass" />
      </div>
      <ResizablePanelGroup orientation="horizontal">
        <ResizablePanel defaultSize="46" minSize="28" className={cn("card min-h-0 overflow-hidden", shown !== "problem" && "max-lg:hidden")}>
          {problem}
        </ResizablePanel>
        <ResizableHandle className="mx-1 w-1.5 rounded-full bg-transparent transition-colors duration-150 hover:bg-[var(--brand)] data-[separator=active]:bg-[var(--brand)] max-lg:hidden" />
        <ResizablePanel
          defaultSize="54"
          minSize="30"
          className={cn("card min-h-0 overflow-hidden max-lg:h-[calc(100dvh-9.5rem)]", shown !== "code" && "max-lg:hidden")}
        >
          {code}
        </ResizablePanel>
      </ResizablePanelGroup>
    </div>
  );
}
