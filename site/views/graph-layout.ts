// Where the topic cards of the roadmap graph stand, and the nodes and edges that draw it. Levels come from the
// topic tree; within a level each card is drawn towards its prerequisites, then pushed apart to stay legible.
import type { Edge, Node, Position } from "@xyflow/react";
import { labelOfTopic, roadmapLevels, TOPICS, type Topic, type TopicCounts } from "../engine/index.ts";

export const NODE_WIDTH = 168;
export const NODE_HEIGHT = 56;
export const MIN_CENTRE_GAP = 200;
export const LEVEL_HEIGHT = 130;

/** What a topic's card shows, in the graph and in the step list. */
export interface TopicCard {
  topicId: string;
  label: string;
  solved: number;
  total: number;
  selected: boolean;
  onSelect: (topicId: string) => void;
}

export type TopicNodeData = TopicCard & Record<string, unknown>;

export type TopicGraphNode = Node<TopicNodeData, "topic">;

const mean = (values: readonly number[]) => (values.length === 0 ? 0 : values.reduce((a, b) => a + b, 0) / values.length);

/** The horizontal centre of every topic card, level by level from the top. */
export function layoutTopicCentres(levels: readonly (readonly Topic[])[]): Map<string, number> {
  const centres = new Map<string, number>();
  for (const level of levels) {
    const wanted = level.map((topic) => ({
      id: topic.id,
      centre: mean(topic.after.flatMap((id) => (centres.has(id) ? [centres.get(id)!] : []))),
    }));
    // Array.prototype.sort is stable, so ties keep the table's order.
    wanted.sort((a, b) => a.centre - b.centre);
    const wantedMean = mean(wanted.map((w) => w.centre));
    const pushed: number[] = [];
    for (const [i, w] of wanted.entries()) pushed.push(i > 0 && w.centre < pushed[i - 1] + MIN_CENTRE_GAP ? pushed[i - 1] + MIN_CENTRE_GAP : w.centre);
    const shift = wantedMean - mean(pushed);
    wanted.forEach((w, i) => centres.set(w.id, pushed[i] + shift));
  }
  return centres;
}

// Fixed for the life of the page: the tree does not change.
export const ROADMAP_LEVELS: readonly (readonly Topic[])[] = roadmapLevels();
export const TOPIC_CENTRES: ReadonlyMap<string, number> = layoutTopicCentres(ROADMAP_LEVELS);

const NO_PROBLEMS = { solved: 0, total: 0 };

export function countOf(counts: TopicCounts, topicId: string): { solved: number; total: number } {
  return counts.get(topicId) ?? NO_PROBLEMS;
}

// Where the canvas's invisible handles sit (8 px squares centred on the card's top and bottom edges), given up
// front with the cards' size so that the graph library draws the edges and fits the view without waiting to
// measure the cards. The positions are the library's enum values as text: this module, which the narrow step
// list also uses, imports only its types.
export const HANDLE_SIZE = 8;
const NODE_HANDLES: NonNullable<Node["handles"]> = [
  { type: "target", position: "top" as Position, x: NODE_WIDTH / 2 - HANDLE_SIZE / 2, y: -HANDLE_SIZE / 2, width: HANDLE_SIZE, height: HANDLE_SIZE },
  { type: "source", position: "bottom" as Position, x: NODE_WIDTH / 2 - HANDLE_SIZE / 2, y: NODE_HEIGHT - HANDLE_SIZE / 2, width: HANDLE_SIZE, height: HANDLE_SIZE },
];

/** One node per topic, in level order and the table's order within a level. */
export function topicNodes(counts: TopicCounts, selected: string | undefined, onSelect: (topicId: string) => void): TopicGraphNode[] {
  return ROADMAP_LEVELS.flatMap((level, levelIndex) =>
    level.map((topic) => {
      const { solved, total } = countOf(counts, topic.id);
      return {
        id: topic.id,
        type: "topic" as const,
        position: { x: (TOPIC_CENTRES.get(topic.id) ?? 0) - NODE_WIDTH / 2, y: levelIndex * LEVEL_HEIGHT },
        width: NODE_WIDTH,
        height: NODE_HEIGHT,
        handles: NODE_HANDLES,
        data: { topicId: topic.id, label: labelOfTopic(topic.id), solved, total, selected: topic.id === selected, onSelect },
      };
    }),
  );
}

/** One edge per prerequisite; it turns brand-coloured and dashed once the prerequisite has a solved problem. */
export function topicEdges(counts: TopicCounts): Edge[] {
  return TOPICS.flatMap((topic) =>
    topic.after.map((before) => ({
      id: `${before}->${topic.id}`,
      source: before,
      target: topic.id,
      type: "default",
      style:
        countOf(counts, before).solved > 0
          ? { stroke: "var(--brand)", strokeWidth: 2, strokeDasharray: "5 5" }
          : { stroke: "var(--line-strong)", strokeWidth: 1.5 },
    })),
  );
}
