// Placeholder until the workspace layout lands: the two columns side by side, each slot passed through as is.
import type { ReactNode } from "react";

export interface WorkspaceProps {
  /** The problem column, static markup of the page. */
  problem?: ReactNode;
  /** The code pane island. */
  code?: ReactNode;
}

export function Workspace({ problem, code }: WorkspaceProps) {
  return (
    <div className="workspace grid gap-3 lg:h-[calc(100dvh-5.75rem)] lg:grid-cols-[46fr_54fr]">
      <div className="card min-h-0 overflow-hidden">{problem}</div>
      <div className="card min-h-0 overflow-hidden">{code}</div>
    </div>
  );
}
