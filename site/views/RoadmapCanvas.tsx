// The roadmap's pannable topic graph. The graph library is loaded only where the graph shows (a wide
// viewport), so the step list of a narrow one never fetches it.
import type { CSSProperties } from "react";
import { Background, Controls, Handle, Position, ReactFlow, type Edge, type NodeMouseHandler, type NodeProps, type NodeTypes } from "@xyflow/react";
import { HANDLE_SIZE, NODE_HEIGHT, NODE_WIDTH, type TopicGraphNode } from "./graph-layout.ts";
import { TopicNodeButton } from "./TopicNodeButton.tsx";
import { useDocumentTheme } from "../workspace/use-document-theme.ts";

export interface RoadmapCanvasProps {
  nodes: TopicGraphNode[];
  edges: Edge[];
  onSelect: (topicId: string) => void;
}

// The edges need anchors, but there is nothing to connect: the handles are invisible and ignore the pointer.
const HANDLE_STYLE: CSSProperties = {
  width: HANDLE_SIZE,
  height: HANDLE_SIZE,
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

export default function RoadmapCanvas({ nodes, edges, onSelect }: RoadmapCanvasProps) {
  // The canvas follows the page's theme, not the system's: the header's toggle may differ from the system.
  const theme = useDocumentTheme();
  // A topic without problems here is disabled on its card; the canvas's own node click must not open it either.
  const onNodeClick: NodeMouseHandler<TopicGraphNode> = (_, node) => {
    if (node.data.total > 0) onSelect(node.id);
  };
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
