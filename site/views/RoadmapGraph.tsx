// The roadmap's topics in prerequisite order: a pannable graph where the viewport is wide enough, a numbered
// list of steps otherwise (and always in the markup built with the site, which knows no viewport).
import { useEffect, useMemo, useState, type CSSProperties } from "react";
import { Background, Controls, Handle, Position, ReactFlow, type NodeMouseHandler, type NodeProps, type NodeTypes } from "@xyflow/react";
import "@xyflow/react/dist/style.css";
import type { TopicCounts } from "../engine/index.ts";
import { NODE_HEIGHT, NODE_WIDTH, ROADMAP_LEVELS, topicEdges, topicNodes, type TopicGraphNode } from "./graph-layout.ts";
import { TopicNodeButton } from "./TopicNodeButton.tsx";
import { useDocumentTheme } from "../workspace/use-document-theme.ts";

export const WIDE_QUERY = "(min-width: 640px)";

export interface RoadmapGraphProps {
  counts: TopicCounts;
  selected: string | undefined;
  onSelect: (topicId: string) => void;
}

// The edges need anchors, but there is nothing to connect: the handles are invisible and ignore the pointer.
const HANDLE_STYLE: CSSProperties = {
  width: 8,
  height: 8,
  minWidth: 0,
  minHeight: 0,
  border: "none",
  background: "transparent",
  opacity: 0,
  pointerEvents: "none",
};

function TopicNode({ data }: NodeProps<TopicGraphNode>) {
  return (
    <div style={{ width: NODE_WIDTH, height: NODE_HEIGHT }}>
      <Handle type="target" position={Position.Top} isConnectable={false} style={HANDLE_STYLE} />
      <TopicNodeButton {...data} />
      <Handle type="source" position={Position.Bottom} isConnectable={false} style={HANDLE_STYLE} />
    </div>
  );
}

const NODE_TYPES: NodeTypes = { topic: TopicNode };

function useWide(): boolean {
  const [wide, setWide] = useState(false);
  useEffect(() => {
    const query = window.matchMedia(WIDE_QUERY);
    const follow = () => setWide(query.matches);
    follow();
    query.addEventListener("change", follow);
    return () => query.removeEventListener("change", follow);
  }, []);
  return wide;
}

export function RoadmapGraph({ counts, selected, onSelect }: RoadmapGraphProps) {
  const wide = useWide();
  // The canvas follows the page's theme, not the system's: the header's toggle may differ from the system.
  const theme = useDocumentTheme();
  const nodes = useMemo(() => topicNodes(counts, selected, onSelect), [counts, selected, onSelect]);
  const edges = useMemo(() => topicEdges(counts), [counts]);
  // A topic without problems here is disabled on its card; the canvas's own node click must not open it either.
  const onNodeClick: NodeMouseHandler<TopicGraphNode> = (_, node) => {
    if (node.data.total > 0) onSelect(node.id);
  };

  if (wide) {
    return (
      <div className="card h-[640px] overflow-hidden md:h-[760px]">
        <ReactFlow<TopicGraphNode>
          nodes={nodes}
          edges={edges}
          nodeTypes={NODE_TYPES}
          colorMode={theme}
          nodesDraggable={false}
          nodesConnectable={false}
          elementsSelectable={false}
          onNodeClick={onNodeClick}
          fitView
          minZoom={0.4}
          maxZoom={1.5}
        >
          <Background />
          <Controls showInteractive={false} />
        </ReactFlow>
      </div>
    );
  }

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
