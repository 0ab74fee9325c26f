import { describe, expect, it } from "vitest";
import { ToolError } from "./errors";
import { EMPTY_PROGRESS, type Progress } from "./progress";
import { decodeStoredProgress, encodeStoredProgress, exportProgress, parseProgressFile } from "./progress-file";

const record = (...entries: [string, string][]): Progress => ({ version: 1, solved: new Map(entries) });
const file = (solved: string, extra = "") => `{"app":"quorpel-code","version":1${extra},"solved":${solved}}`;

describe("writing progress", () => {
  it("exports the empty record as five lines", () => {
    expect(exportProgress(EMPTY_PROGRESS)).toBe('{\n  "app": "quorpel-code",\n  "version": 1,\n  "solved": {}\n}');
  });

  it("exports entries sorted by slug in code-unit order, one per line", () => {
    const slugs = ["two-sum", "3sum", "add-two-numbers", "two-sum-ii", "a-b", "a", "ab"];
    const text = exportProgress(record(...slugs.map((s): [string, string] => [s, "2024-05-10"])));
    expect(Object.keys(JSON.parse(text).solved)).toEqual(["3sum", "a", "a-b", "ab", "add-two-numbers", "two-sum", "two-sum-ii"]);
    expect(text.split("\n")[4]).toBe('    "3sum": "2024-05-10",');
    expect(text.endsWith("\n  }\n}")).toBe(true);
  });

  it("stores without white space, in the record's order", () => {
    expect(encodeStoredProgress(EMPTY_PROGRESS)).toHaveLength(46);
    const stored = encodeStoredProgress(record(["two-sum", "2024-05-10"], ["3sum", "2024-05-09"]));
    expect(stored).toBe(file('{"two-sum":"2024-05-10","3sum":"2024-05-09"}'));
  });

  it("reads back what it wrote, in either layout", () => {
    const progress = record(["two-sum", "2024-05-10"], ["3sum", "2024-05-09"], ["132-pattern", "2023-12-31"]);
    expect([...parseProgressFile(exportProgress(progress)).solved]).toEqual([...progress.solved].sort(([a], [b]) => (a < b ? -1 : 1)));
    expect(decodeStoredProgress(encodeStoredProgress(progress))).toEqual(progress);
  });
});

describe("reading a progress file", () => {
  it.each([
    ["extra top-level members", file('{"two-sum":"2024-05-10"}', ',"exportedBy":"someone"'), [["two-sum", "2024-05-10"]]],
    ["white space and line breaks around it", `\n\t ${file("{}")} \r\n`, []],
    ["version written as 1.0", '{"app":"quorpel-code","version":1.0,"solved":{}}', []],
    ["a name given twice: the later value, at the first place", file('{"a":"2024-01-01","b":"2024-01-02","a":"2024-01-03"}'), [["a", "2024-01-03"], ["b", "2024-01-02"]]],
  ])("accepts %s", (_, text, entries) => {
    expect([...parseProgressFile(text).solved]).toEqual(entries);
  });

  it.each([
    ["text that is not JSON", "quorpel"],
    ["the empty text", ""],
    ["a leading byte-order mark", `\uFEFF${file("{}")}`],
    ["a comment", `${file("{}")} // mine`],
    ["a trailing comma", '{"app":"quorpel-code","version":1,"solved":{},}'],
    ["an array", "[]"],
    ["null", "null"],
    ["a number", "1"],
    ["a string", '"quorpel-code"'],
    ["a missing app", '{"version":1,"solved":{}}'],
    ["another app", '{"app":"quorpel","version":1,"solved":{}}'],
    ["a missing version", '{"app":"quorpel-code","solved":{}}'],
    ["version 2", '{"app":"quorpel-code","version":2,"solved":{}}'],
    ['version "1"', '{"app":"quorpel-code","version":"1","solved":{}}'],
    ["a missing solved", '{"app":"quorpel-code","version":1}'],
    ["a null solved", file("null")],
    ["an array solved", file('["two-sum"]')],
    ["a slug with an upper-case letter", file('{"Two-sum":"2024-05-10"}')],
    ["a slug with a double hyphen", file('{"two--sum":"2024-05-10"}')],
    ["a slug with a leading hyphen", file('{"-two-sum":"2024-05-10"}')],
    ["a slug with an underscore", file('{"two_sum":"2024-05-10"}')],
    ["the name __proto__", file('{"__proto__":"2024-05-10"}')],
    ["the empty name", file('{"":"2024-05-10"}')],
    ["a day that is a number", file('{"two-sum":20240510}')],
    ["a day that is null", file('{"two-sum":null}')],
    ["an impossible day", file('{"two-sum":"2025-02-30"}')],
    ["a day in the wrong form", file('{"two-sum":"2024-5-10"}')],
    ["a day with a time", file('{"two-sum":"2024-05-10T12:00"}')],
    ["one bad entry among good ones", file('{"two-sum":"2024-05-10","3sum":"2023-02-29","4sum":"2024-05-11"}')],
    ["a 50 MB file", file(`{"two-sum":"2024-05-10"}`, `,"padding":"${"x".repeat(50 * 1024 * 1024)}"`)],
  ])("refuses %s", (_, text) => {
    let raised: unknown;
    try {
      parseProgressFile(text);
    } catch (error) {
      raised = error;
    }
    expect(raised).toBeInstanceOf(ToolError);
    expect(raised).toMatchObject({ code: "bad-file", message: "This file is not a quorpel progress file." });
    expect(decodeStoredProgress(text.length > 1_000_000 ? "" : text)).toBe(EMPTY_PROGRESS);
  });
});
