// The roadmap's topics in prerequisite order: a pannable graph where the viewport is wide enough, a numbered
// list of steps otherwise (and always in the markup built with the site, which knows no viewport, and while
// the graph's code is on its way).
import { startTransition, useEffect, useMemo, useState } from "react";
// The graph's style sheet comes with the page, so that the graph's arrival restyles nothing else.
import "@xyflow/react/dist/style.css";
import type { TopicCounts } from "../engine/index.ts";
import { ROADMAP_LEVELS, topicEdges, topicNodes, type TopicGraphNode } from "./graph-layout.ts";
import { TopicNodeButton } from "./TopicNodeButton.tsx";

export const WIDE_QUERY = "(min-width: 640px)";

type Canvas = typeof import("./RoadmapCanvas.tsx").default;

/** The graph's component once its code has come; fetched the first time the viewport is wide. */
function useCanvas(wide: boolean): Canvas | undefined {
  const [canvas, setCanvas] = useState<Canvas>();
  useEffect(() => {
    if (!wide || canvas) return;
    // Where the code cannot be had, the step list stays.
    import("./RoadmapCanvas.tsx").then(
      (module) => startTransition(() => setCanvas(() => module.default)),
      () => {},
    );
  }, [wide, canvas]);
  return canvas;
}

export interface RoadmapGraphProps {
  counts: TopicCounts;
  selected: string | undefined;
  onSelect: (topicId: string) => void;
}

function useWide(): boolean {
  const [wide, setWide] = useState(false);
  useEffect(() => {
    const query = window.matchMedia(WIDE_QUERY);
    const follow = () => setWide(query.matches);
    // The first answer arrives with hydration: rendered in slices, like the rest of the page's catching up.
    startTransition(follow);
    query.addEventListener("change", follow);
    return () => query.removeEventListener("change", follow);
  }, []);
  return wide;
}

function StepList({ nodes }: { nodes: TopicGraphNode[] }) {
  const byId = new Map(nodes.map((node) => [node.id, node]));
  return (
    <div className="card h-[640px] overflow-y-auto p-4 md:h-[760px]">
      <ol className="grid gap-4">
        {ROADMAP_LEVELS.map((level, i) => (
          <li key={level[0].id}>
            <h2 className="font-display text-xs font-semibold tracking-wider text-[var(--ink-soft)] uppercase">Step {i + 1}</h2>
            <ol className="mt-2 grid gap-2">
              {level.map((topic) => (
                <li key={topic.id}>
                  <TopicNodeButton {...byId.get(topic.id)!.data} fullWidth />
                </li>
              ))}
            </ol>
          </li>
        ))}
      </ol>
    </div>
  );
}

export function RoadmapGraph({ counts, selected, onSelect }: RoadmapGraphProps) {
  const wide = useWide();
  const nodes = useMemo(() => topicNodes(counts, selected, onSelect), [counts, selected, onSelect]);
  const edges = useMemo(() => topicEdges(counts), [counts]);
  const Canvas = useCanvas(wide);
  // The list built with the site stays the very same list until the graph can take its place.
  if (wide && Canvas) return <Canvas nodes={nodes} edges={edges} onSelect={onSelect} />;
  return <StepList nodes={nodes} />;
}
