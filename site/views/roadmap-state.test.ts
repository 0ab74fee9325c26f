import { describe, expect, it } from "vitest";
import { PROBLEMS } from "../catalogue/catalogue.ts";
import { EMPTY_PROGRESS, exportProgress, pickRandomUnsolved, type Progress } from "../engine/index.ts";
import {
  allSolvedMessage,
  filterByDifficulty,
  importFailureMessage,
  listOptions,
  mergeImported,
  panelProblems,
  readProgressFile,
  UNREADABLE_FILE,
} from "./roadmap-state.ts";

const progressOf = (entries: Record<string, string>): Progress => ({ version: 1, solved: new Map(Object.entries(entries)) });
const NOT_OURS = "This file is not a quorpel progress file.";

describe("merging an imported file", () => {
  it.each([
    ["a new slug is added", { a: "2024-01-02" }, { b: "2024-03-04" }, { b: "2024-03-04", a: "2024-01-02" }],
    ["the current day stays when the file's is earlier", { a: "2024-05-05" }, { a: "2024-01-01" }, { a: "2024-05-05" }],
    ["the current day stays when the file's is later", { a: "2024-01-01" }, { a: "2024-05-05" }, { a: "2024-01-01" }],
    ["an empty file changes nothing", { a: "2024-01-01" }, {}, { a: "2024-01-01" }],
    ["into empty progress", {}, { a: "2024-01-01", b: "2024-01-02" }, { a: "2024-01-01", b: "2024-01-02" }],
  ])("%s", (_, current, file, merged) => {
    expect(Object.fromEntries(mergeImported(progressOf(current), progressOf(file)).solved)).toEqual(merged);
  });
});

describe("reading a chosen file", () => {
  it("reads an exported file back", async () => {
    const progress = progressOf({ "two-sum": "2024-02-29", "3sum": "2024-03-01" });
    const read = await readProgressFile(new Blob([exportProgress(progress)]));
    expect(Object.fromEntries(read.solved)).toEqual({ "3sum": "2024-03-01", "two-sum": "2024-02-29" });
  });

  it.each([
    ["not JSON", new Blob(["hello"])],
    ["another app", new Blob([JSON.stringify({ app: "other", version: 1, solved: {} })])],
    ["version 2", new Blob([JSON.stringify({ app: "quorpel-code", version: 2, solved: {} })])],
    ["one invalid day", new Blob([JSON.stringify({ app: "quorpel-code", version: 1, solved: { a: "2024-01-01", b: "2023-02-29" } })])],
    ["binary bytes", new Blob([new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13])])],
    ["larger than any progress file", new Blob([" ".repeat(4_000_001)])],
  ])("refuses %s", async (_, blob) => {
    await expect(readProgressFile(blob)).rejects.toMatchObject({ name: "ToolError", code: "bad-file", message: NOT_OURS });
  });

  it("does not read a huge file at all", async () => {
    const huge = { size: 50_000_000, text: () => Promise.reject(new Error("read")) } as unknown as Blob;
    await expect(readProgressFile(huge)).rejects.toMatchObject({ message: NOT_OURS });
  });

  it("reports an error's own message, anything else as unreadable", () => {
    expect(importFailureMessage(new DOMException("The file could not be read.", "NotReadableError"))).toBe("The file could not be read.");
    expect(importFailureMessage("nope")).toBe(UNREADABLE_FILE);
  });
});

describe("what the filters narrow", () => {
  it("counts every list on its own", () => {
    expect(listOptions(PROBLEMS, EMPTY_PROGRESS).map((o) => [o.label, o.count.total])).toEqual([
      ["Blind 75", 75],
      ["Core 150", 150],
      ["Extended 250", 250],
      ["All problems", 450],
    ]);
  });

  it("lets the random pick reach only unsolved Hard problems of Blind 75", () => {
    const hard = filterByDifficulty(PROBLEMS, "Hard").filter((p) => p.lists.includes("blind75"));
    expect(hard).toHaveLength(7);
    const solved = progressOf(Object.fromEntries(hard.slice(1).map((p) => [p.slug, "2024-01-01"])));
    for (const draw of [0, 0.5, 0.999]) {
      expect(pickRandomUnsolved(filterByDifficulty(PROBLEMS, "Hard"), "blind75", solved, () => draw)?.slug).toBe(hard[0].slug);
    }
  });

  it("lists a topic's problems of the list in catalogue order, JavaScript only in All problems", () => {
    expect(panelProblems(PROBLEMS, "javascript", "core150")).toEqual([]);
    expect(panelProblems(PROBLEMS, "javascript", "all")).toHaveLength(30);
    const trees = panelProblems(filterByDifficulty(PROBLEMS, "Hard"), "trees", "core150");
    expect(trees.every((p) => p.difficulty === "Hard" && p.topic === "trees")).toBe(true);
    expect(trees.map((p) => PROBLEMS.indexOf(p))).toEqual([...trees.map((p) => PROBLEMS.indexOf(p))].sort((a, b) => a - b));
    expect(panelProblems(PROBLEMS, "no-such-topic", "all")).toEqual([]);
  });

  it.each([
    ["core150", "all", "You have solved every problem in Core 150."],
    ["all", "all", "You have solved every problem in All problems."],
    ["blind75", "Hard", "You have solved every Hard problem in Blind 75."],
  ] as const)("says when %s / %s is all solved", (list, difficulty, message) => {
    expect(allSolvedMessage(list, difficulty)).toBe(message);
  });
});
