import { describe, expect, it } from "vitest";
import type { FunctionSignature, ParamSpec, ValueKind } from "../runner/protocol.ts";
import { defaultCode, jsDocType, nodeKindsUsed, splitTopLevel, starterCode } from "./starter-code.ts";

const kindOf = (t: string): ValueKind => (t.includes("TreeNode") ? "tree" : t.includes("ListNode") ? "list" : "plain");
const param = (name: string, pythonType: string): ParamSpec => ({ name, pythonType, kind: kindOf(pythonType) });
const sig = (name: string, params: ParamSpec[], returnType: string): FunctionSignature => ({ name, params, returnType, returnKind: kindOf(returnType) });
const lines = (...l: string[]) => l.join("\n") + "\n";

const PY_TREE = [
  "# Definition for a binary tree node.",
  "# class TreeNode:",
  "#     def __init__(self, val=0, left=None, right=None):",
  "#         self.val = val",
  "#         self.left = left",
  "#         self.right = right",
];
const PY_LIST = [
  "# Definition for a singly linked list node.",
  "# class ListNode:",
  "#     def __init__(self, val=0, next=None):",
  "#         self.val = val",
  "#         self.next = next",
];
const JS_TREE = [
  "// Definition for a binary tree node.",
  "// function TreeNode(val, left, right) {",
  "//   this.val = val === undefined ? 0 : val",
  "//   this.left = left === undefined ? null : left",
  "//   this.right = right === undefined ? null : right",
  "// }",
];
const JS_LIST = [
  "// Definition for a singly linked list node.",
  "// function ListNode(val, next) {",
  "//   this.val = val === undefined ? 0 : val",
  "//   this.next = next === undefined ? null : next",
  "// }",
];

const twoSum = sig("twoSum", [param("nums", "List[int]"), param("target", "int")], "List[int]");
const buildTree = sig("buildTree", [param("preorder", "List[int]"), param("inorder", "List[int]")], "Optional[TreeNode]");
const addTwoNumbers = sig("addTwoNumbers", [param("l1", "Optional[ListNode]"), param("l2", "Optional[ListNode]")], "Optional[ListNode]");
const insertInterval = sig("insert", [param("intervals", "list[list[int]]"), param("newInterval", "list[int]")], "list[list[int]]");
const noParams = sig("answer", [], "int");
const treeToList = sig("flatten", [param("root", "Optional[TreeNode]")], "Optional[ListNode]");

describe("starter code, golden texts", () => {
  it.each<[string, FunctionSignature, string, string]>([
    [
      "plain, several parameters",
      twoSum,
      lines("from typing import List", "", "", "class Solution:", "    def twoSum(self, nums: List[int], target: int) -> List[int]:", "        pass"),
      lines("/**", " * @param {number[]} nums", " * @param {number} target", " * @return {number[]}", " */", "function twoSum(nums, target) {", "", "}"),
    ],
    [
      "tree result; the return type is scanned first for imports",
      buildTree,
      lines(
        "from typing import Optional, List", "", ...PY_TREE, "", "", "class Solution:",
        "    def buildTree(self, preorder: List[int], inorder: List[int]) -> Optional[TreeNode]:", "        pass",
      ),
      lines(
        ...JS_TREE, "", "/**", " * @param {number[]} preorder", " * @param {number[]} inorder", " * @return {TreeNode|null}", " */",
        "function buildTree(preorder, inorder) {", "", "}",
      ),
    ],
    [
      "linked lists",
      addTwoNumbers,
      lines(
        "from typing import Optional", "", ...PY_LIST, "", "", "class Solution:",
        "    def addTwoNumbers(self, l1: Optional[ListNode], l2: Optional[ListNode]) -> Optional[ListNode]:", "        pass",
      ),
      lines(
        ...JS_LIST, "", "/**", " * @param {ListNode|null} l1", " * @param {ListNode|null} l2", " * @return {ListNode|null}", " */",
        "function addTwoNumbers(l1, l2) {", "", "}",
      ),
    ],
    [
      "lower-case generics bring no import",
      insertInterval,
      lines("class Solution:", "    def insert(self, intervals: list[list[int]], newInterval: list[int]) -> list[list[int]]:", "        pass"),
      lines("/**", " * @param {number[][]} intervals", " * @param {number[]} newInterval", " * @return {number[][]}", " */", "function insert(intervals, newInterval) {", "", "}"),
    ],
    [
      "no parameters",
      noParams,
      lines("class Solution:", "    def answer(self) -> int:", "        pass"),
      lines("/**", " * @return {number}", " */", "function answer() {", "", "}"),
    ],
    [
      "a tree and a list: both blocks, the tree first",
      treeToList,
      lines(
        "from typing import Optional", "", ...PY_TREE, "", ...PY_LIST, "", "", "class Solution:",
        "    def flatten(self, root: Optional[TreeNode]) -> Optional[ListNode]:", "        pass",
      ),
      lines(...JS_TREE, "", ...JS_LIST, "", "/**", " * @param {TreeNode|null} root", " * @return {ListNode|null}", " */", "function flatten(root) {", "", "}"),
    ],
  ])("%s", (_, fn, python, javascript) => {
    expect(starterCode(fn, "python")).toBe(python);
    expect(starterCode(fn, "javascript")).toBe(javascript);
  });

  it("gives a problem that cannot be run one comment line", () => {
    expect(defaultCode(null, "python")).toBe("# Write your solution here.\n");
    expect(defaultCode(null, "javascript")).toBe("// Write your solution here.\n");
    expect(defaultCode({ fn: twoSum, cases: [], compare: "exact" }, "javascript")).toBe(starterCode(twoSum, "javascript"));
  });

  it("decides node blocks by the kinds, not by the annotation texts", () => {
    expect(nodeKindsUsed({ ...twoSum, returnKind: "list" })).toEqual(["list"]);
    expect(nodeKindsUsed({ ...twoSum, returnType: "TreeNode" })).toEqual([]);
  });
});

describe("jsDocType", () => {
  it.each([
    ["int", "number"],
    ["  float ", "number"],
    ["None", "void"],
    ["Any", "*"],
    ["TreeNode", "TreeNode"],
    ["Optional[List[int]]", "number[]|null"],
    ["Dict[str, List[int]]", "Object<string, number[]>"],
    ["Tuple[int, str]", "[number, string]"],
    ["Tuple[]", "Array"],
    ["List[]", "*[]"],
    ["List[Tuple[int, int]]", "[number, number][]"],
    ["List[Optional[TreeNode]]", "(TreeNode|null)[]"],
    ["set[str]", "string[]"],
    ["Deque[int]", "Deque[int]"],
    ["typing.List[int]", "typing.List[int]"],
    ["int | None", "int | None"],
    ["Interval", "Interval"],
    ["constructor", "constructor"],
  ])("%j gives %j", (annotation, type) => {
    expect(jsDocType(annotation)).toBe(type);
  });
});

describe("splitTopLevel", () => {
  it.each([
    ["int, str", ["int", "str"]],
    ["Dict[str, int], List[int]", ["Dict[str, int]", "List[int]"]],
    ['Literal["a,b"], int', ['Literal["a,b"]', "int"]],
    ["Literal['it\\'s, ok'], str", ["Literal['it\\'s, ok']", "str"]],
    ["Callable[(int, int), int], ", ["Callable[(int, int), int]"]],
    [" , ,", []],
  ])("%j", (text, members) => {
    expect(splitTopLevel(text)).toEqual(members);
  });
});
