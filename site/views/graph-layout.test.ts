import { describe, expect, it } from "vitest";
import type { SolvedCount, Topic } from "../engine/index.ts";
import { layoutTopicCentres, TOPIC_CENTRES, topicEdges, topicNodes } from "./graph-layout.ts";

const counts = (entries: Record<string, [number, number]>) =>
  new Map<string, SolvedCount>(Object.entries(entries).map(([id, [solved, total]]) => [id, { solved, total }]));

describe("layoutTopicCentres", () => {
  it("places the shipped tree level by level", () => {
    const centres = Object.fromEntries([...TOPIC_CENTRES].map(([id, x]) => [id, Math.round(x * 100) / 100]));
    expect(centres).toEqual({
      "arrays-hashing": 0,
      "two-pointers": -100,
      stack: 100,
      "binary-search": -300,
      "sliding-window": -100,
      "linked-list": 100,
      trees: -100,
      tries: -300,
      heap: -100,
      backtracking: 100,
      intervals: -300,
      greedy: -100,
      graphs: 100,
      "dp-1d": 300,
      "advanced-graphs": -33.33,
      "dp-2d": 166.67,
      "bit-manipulation": 366.67,
      "math-geometry": 266.67,
    });
  });

  it("sorts a level by wanted centre, keeps ties in table order and only pushes to the right", () => {
    const t = (id: string, after: string[] = []): Topic => ({ id, label: id, after });
    // b, d and e want z's centre, c wants a's: c comes first, and the three ties keep their order.
    const levels = [[t("a"), t("z")], [t("b", ["z"]), t("c", ["a"]), t("d", ["z"]), t("e", ["z"])]];
    const centres = layoutTopicCentres(levels);
    expect([...centres]).toEqual([
      ["a", -100],
      ["z", 100],
      // wanted -100, 100, 100, 100 (mean 50), pushed to -100, 100, 300, 500 (mean 200), shifted by -150
      ["c", -250],
      ["b", -50],
      ["d", 150],
      ["e", 350],
    ]);
  });
});

describe("nodes and edges", () => {
  it("puts each card's top-left corner at its centre less half a card, one level per 130 px", () => {
    const nodes = topicNodes(new Map(), "trees", () => {});
    expect(nodes).toHaveLength(18);
    const first = nodes[0];
    const last = nodes[nodes.length - 1];
    expect([first.id, first.position]).toEqual(["arrays-hashing", { x: -84, y: 0 }]);
    expect(last.id).toBe("math-geometry");
    expect(last.position.x).toBeCloseTo(182.67, 2);
    expect(last.position.y).toBe(910);
    // A topic missing from the counts has no problems here: 0 of 0.
    expect(first.data).toMatchObject({ label: "Arrays & Hashing", solved: 0, total: 0, selected: false });
    expect(nodes.filter((n) => n.data.selected).map((n) => n.id)).toEqual(["trees"]);
  });

  it("draws one edge per prerequisite, dashed brand once the prerequisite has a solved problem", () => {
    const edges = topicEdges(counts({ "arrays-hashing": [1, 9], "two-pointers": [0, 5] }));
    expect(edges).toHaveLength(21);
    const styled = Object.fromEntries(edges.map((e) => [e.id, e.style]));
    const solid = { stroke: "var(--line-strong)", strokeWidth: 1.5 };
    const dashed = { stroke: "var(--brand)", strokeWidth: 2, strokeDasharray: "5 5" };
    expect(styled["arrays-hashing->two-pointers"]).toEqual(dashed);
    expect(styled["arrays-hashing->stack"]).toEqual(dashed);
    expect(styled["two-pointers->binary-search"]).toEqual(solid);
    expect(edges.filter((e) => e.style?.stroke === "var(--brand)")).toHaveLength(2);
    expect(edges.find((e) => e.id === "heap->advanced-graphs")).toMatchObject({ source: "heap", target: "advanced-graphs", type: "default" });
  });
});
