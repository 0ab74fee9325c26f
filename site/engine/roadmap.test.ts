import { describe, expect, it } from "vitest";
import { EXTRA_TOPICS, labelOfTopic, roadmapLevels, TOPICS, type Topic } from "./roadmap";

const ids = (steps: readonly (readonly Topic[])[]) => steps.map((step) => step.map((t) => t.id));
const topic = (id: string, ...after: string[]): Topic => ({ id, label: id, after });

const STEPS = [
  ["arrays-hashing"],
  ["two-pointers", "stack"],
  ["binary-search", "sliding-window", "linked-list"],
  ["trees"],
  ["tries", "heap", "backtracking"],
  ["intervals", "greedy", "graphs", "dp-1d"],
  ["advanced-graphs", "dp-2d", "bit-manipulation"],
  ["math-geometry"],
];

describe("the topic tree", () => {
  it("arranges the roadmap in its eight steps", () => {
    expect(ids(roadmapLevels())).toEqual(STEPS);
  });

  it("puts a topic without prerequisites on the first step, after the roadmap's own", () => {
    const [first, ...rest] = ids(roadmapLevels([...TOPICS, ...EXTRA_TOPICS]));
    expect(first).toEqual(["arrays-hashing", "javascript"]);
    expect(rest).toEqual(STEPS.slice(1));
  });

  it.each([
    ["heap", "Heap / Priority Queue"],
    ["javascript", "JavaScript"],
    ["nope", "nope"],
    ["constructor", "constructor"],
  ])("labelOfTopic(%j) is %j", (id, label) => {
    expect(labelOfTopic(id)).toBe(label);
  });

  it.each([
    ["two topics after each other", [topic("a", "b"), topic("b", "a")], "Roadmap cycle at a"],
    ["a topic after itself", [topic("a", "a")], "Roadmap cycle at a"],
    ["a cycle of three", [topic("a", "b"), topic("b", "c"), topic("c", "a")], "Roadmap cycle at a"],
    ["a prerequisite that is no topic", [topic("a"), topic("b", "a", "z")], "Unknown roadmap topic z"],
  ])("refuses %s", (_, topics, message) => {
    expect(() => roadmapLevels(topics)).toThrow(new Error(message));
  });

  it("takes a topic reached along two branches for no cycle, and no topics for no steps", () => {
    const diamond = [topic("top"), topic("left", "top"), topic("right", "top"), topic("bottom", "left", "right")];
    expect(ids(roadmapLevels(diamond))).toEqual([["top"], ["left", "right"], ["bottom"]]);
    expect(roadmapLevels([])).toEqual([]);
  });
});
