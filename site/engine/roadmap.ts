// The topic tree: which topics to master before which, and the steps of the roadmap that follow from it.

export interface Topic {
  readonly id: string;
  readonly label: string;
  readonly after: readonly string[];
}

export const TOPICS: readonly Topic[] = Object.freeze([
  { id: "arrays-hashing", label: "Arrays & Hashing", after: [] },
  { id: "two-pointers", label: "Two Pointers", after: ["arrays-hashing"] },
  { id: "stack", label: "Stack", after: ["arrays-hashing"] },
  { id: "binary-search", label: "Binary Search", after: ["two-pointers"] },
  { id: "sliding-window", label: "Sliding Window", after: ["two-pointers"] },
  { id: "linked-list", label: "Linked List", after: ["two-pointers"] },
  { id: "trees", label: "Trees", after: ["binary-search", "linked-list"] },
  { id: "tries", label: "Tries", after: ["trees"] },
  { id: "heap", label: "Heap / Priority Queue", after: ["trees"] },
  { id: "backtracking", label: "Backtracking", after: ["trees"] },
  { id: "intervals", label: "Intervals", after: ["heap"] },
  { id: "greedy", label: "Greedy", after: ["heap"] },
  { id: "graphs", label: "Graphs", after: ["backtracking"] },
  { id: "dp-1d", label: "1-D Dynamic Programming", after: ["backtracking"] },
  { id: "advanced-graphs", label: "Advanced Graphs", after: ["heap", "graphs"] },
  { id: "dp-2d", label: "2-D Dynamic Programming", after: ["graphs", "dp-1d"] },
  { id: "bit-manipulation", label: "Bit Manipulation", after: ["dp-1d"] },
  { id: "math-geometry", label: "Math & Geometry", after: ["dp-2d", "bit-manipulation"] },
]);

// Topics with problems but no node on the roadmap.
export const EXTRA_TOPICS: readonly Topic[] = Object.freeze([{ id: "javascript", label: "JavaScript", after: [] }]);

export function labelOfTopic(id: string): string {
  return (TOPICS.find((t) => t.id === id) ?? EXTRA_TOPICS.find((t) => t.id === id))?.label ?? id;
}

// Level 0 without prerequisites, else one more than the highest prerequisite.
export function topicLevels(topics: readonly Topic[] = TOPICS): Map<string, number> {
  const byId = new Map<string, Topic>();
  for (const topic of topics) byId.set(topic.id, topic);
  const levels = new Map<string, number>();

  const levelOf = (id: string, path: Set<string>): number => {
    const known = levels.get(id);
    // A known level first: reaching a topic again along another branch is no cycle.
    if (known !== undefined) return known;
    if (path.has(id)) throw new Error(`Roadmap cycle at ${id}`);
    const topic = byId.get(id);
    if (!topic) throw new Error(`Unknown roadmap topic ${id}`);
    path.add(id);
    let level = 0;
    for (const before of topic.after) level = Math.max(level, levelOf(before, path) + 1);
    levels.set(id, level);
    return level;
  };

  for (const topic of topics) levelOf(topic.id, new Set());
  return levels;
}

// The roadmap's steps, step 1 first, each in table order.
export function roadmapLevels(topics: readonly Topic[] = TOPICS): Topic[][] {
  const levels = topicLevels(topics);
  const steps: Topic[][] = [];
  for (const topic of topics) {
    const level = levels.get(topic.id) ?? 0;
    (steps[level] ??= []).push(topic);
  }
  return steps;
}
