// Placeholder until the code pane lands: the page already hands it its final props.
import type { RunnableProblem } from "../catalogue/runnable.ts";

export interface CodePaneProps {
  /** The workspace slot it stands in; not read. */
  slot?: string;
  slug: string;
  runnable: RunnableProblem | null;
}

export function CodePane({ runnable }: CodePaneProps) {
  return (
    <div className="grid h-full min-h-[60vh] place-items-center text-sm text-[var(--ink-soft)]">
      {runnable ? `The editor for ${runnable.fn.name} is on its way.` : "The editor is on its way."}
    </div>
  );
}
