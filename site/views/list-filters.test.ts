import { describe, expect, it } from "vitest";
import { PROBLEMS } from "../catalogue/catalogue.ts";
import { EMPTY_PROGRESS, labelOfTopic, TOPICS, type Progress } from "../engine/index.ts";
import { addressWithFilters, baseOrder, listMembers, matchProblems, NO_FILTERS, readFilters, searchIndex, type ListFilters } from "./list-filters.ts";

const INDEX = searchIndex(PROBLEMS);
const ORDERED = baseOrder(PROBLEMS);
const matches = (list: "core150" | "all", filters: Partial<ListFilters>, progress: Progress = EMPTY_PROGRESS) =>
  matchProblems(listMembers(ORDERED, list), { ...NO_FILTERS, ...filters }, progress, INDEX);

describe("filters in the address", () => {
  it.each([
    ["", NO_FILTERS],
    ["?q=two%20sum&topic=trees&difficulty=Hard&status=solved", { q: "two sum", topic: "trees", difficulty: "Hard", status: "solved" }],
    ["?q=%20%20&difficulty=easy", { ...NO_FILTERS, q: "  " }],
    ["?topic=javascript&status=done", { ...NO_FILTERS, topic: "javascript" }],
    ["?topic=constructor&difficulty=all&status=", NO_FILTERS],
    ["?q=a&q=b", { ...NO_FILTERS, q: "a" }],
  ])("reads %j", (search, filters) => {
    expect(readFilters(search)).toEqual(filters);
  });

  const at = (search: string, hash = "") => ({ pathname: "/list", search, hash });
  it.each([
    ["drops a blank search and unknown values", at("?q=%20%20&difficulty=easy"), readFilters("?q=%20%20&difficulty=easy"), "/list"],
    ["keeps other parameters in place and appends a new filter", at("?x=1&status=solved"), { ...NO_FILTERS, status: "solved", topic: "trees" }, "/list?x=1&status=solved&topic=trees"],
    ["keeps an existing filter's place", at("?difficulty=Easy&x=1"), { ...NO_FILTERS, difficulty: "Hard", q: "heap" }, "/list?difficulty=Hard&x=1&q=heap"],
    ["writes the search untrimmed, a blank as +", at(""), { ...NO_FILTERS, q: " two sum" }, "/list?q=+two+sum"],
    ["keeps the fragment", at("?topic=trees", "#top"), NO_FILTERS, "/list#top"],
  ] as const)("%s", (_, location, filters, address) => {
    expect(addressWithFilters(location, filters)).toBe(address);
  });
});

describe("rows", () => {
  it("orders by the topic table, catalogue order within a topic", () => {
    const topicIndex = (topic: string) => [...TOPICS.map((t) => t.id), "javascript"].indexOf(topic);
    const keys = ORDERED.map((p) => topicIndex(p.topic));
    expect(keys).toEqual([...keys].sort((a, b) => a - b));
    const trees = ORDERED.filter((p) => p.topic === "trees");
    expect(trees).toEqual(PROBLEMS.filter((p) => p.topic === "trees"));
  });

  it("applies each filter", () => {
    expect(matches("core150", {})).toHaveLength(150);
    expect(matches("core150", { topic: "javascript" })).toEqual([]);
    expect(matches("all", { topic: "javascript" })).toHaveLength(30);
    const solved: Progress = { version: 1, solved: new Map([["two-sum", "2024-01-01"], ["valid-anagram", "2024-01-02"]]) };
    // Base order, not the order of solving.
    expect(matches("core150", { status: "solved" }, solved).map((p) => p.slug)).toEqual(["valid-anagram", "two-sum"]);
    expect(matches("core150", { status: "unsolved" }, solved)).toHaveLength(148);
    expect(matches("core150", { difficulty: "Hard", topic: "trees" }).every((p) => p.difficulty === "Hard" && p.topic === "trees")).toBe(true);
  });

  it("searches titles and topic labels by prefix, best score first", () => {
    const found = matches("all", { q: "graph" });
    const topicsFound = new Set(found.map((p) => labelOfTopic(p.topic)));
    expect(topicsFound.has("Graphs") && topicsFound.has("Advanced Graphs")).toBe(true);
    const all = PROBLEMS.filter((p) => ["graphs", "advanced-graphs"].includes(p.topic) || /\bgraph/i.test(p.title));
    expect(new Set(found.map((p) => p.slug))).toEqual(new Set(all.map((p) => p.slug)));
    const scores = new Map(INDEX.search("graph").map((r) => [r.id, r.score]));
    const inOrder = found.map((p) => scores.get(p.slug)!);
    expect(inOrder).toEqual([...inOrder].sort((a, b) => b - a));
    expect(matches("all", { q: "  two sum  " })).toEqual(matches("all", { q: "two sum" }));
  });

  it("answers a search made before the index is full as the full index does", () => {
    const partial = searchIndex(PROBLEMS);
    expect(partial.fill(40)).toBe(true);
    expect(partial.search("graph")).toEqual(INDEX.search("graph"));
    expect(partial.fill(40)).toBe(false);
  });

  it("finds nothing for punctuation alone", () => {
    expect(matches("all", { q: "?!" })).toEqual([]);
  });
});
