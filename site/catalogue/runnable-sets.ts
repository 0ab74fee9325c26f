// Which problems can be run and how their answers are compared. Every problem not named here, outside the
// javascript topic, has a runnable record compared "exact".

/** Answers that are sets written as arrays: the outer order does not matter. */
export const UNORDERED: ReadonlySet<string> = new Set([
  "two-sum", "find-all-numbers-disappeared-in-an-array", "top-k-frequent-elements", "find-all-anagrams-in-a-string",
  "repeated-dna-sequences", "generate-parentheses", "word-search-ii", "k-closest-points-to-origin", "subsets",
  "permutations", "subsets-ii", "permutations-ii", "palindrome-partitioning", "restore-ip-addresses",
  "letter-combinations-of-a-phone-number", "n-queens", "pacific-atlantic-water-flow", "accounts-merge",
  "minimum-number-of-vertices-to-reach-all-nodes", "concatenated-words",
]);

/** Groups of groups: order matters at no level. */
export const UNORDERED_DEEP: ReadonlySet<string> = new Set([
  "group-anagrams", "find-the-difference-of-two-arrays", "3sum", "4sum", "combination-sum", "combinations",
  "combination-sum-ii", "find-critical-and-pseudo-critical-edges-in-minimum-spanning-tree",
]);

/**
 * Design problems: a class whose operations are called in sequence. Their examples live in examples.json (the
 * calls in order and what each returns), from which the build writes the statement's Examples.
 */
export const DESIGN: ReadonlySet<string> = new Set([
  "range-sum-query-immutable", "design-hashset", "design-hashmap", "insert-delete-getrandom-o1",
  "range-sum-query-2d-immutable", "design-parking-system", "design-underground-system", "implement-stack-using-queues",
  "min-stack", "online-stock-span", "maximum-frequency-stack", "time-based-key-value-store", "lfu-cache",
  "design-linked-list", "design-browser-history", "design-circular-queue", "lru-cache", "operations-on-tree",
  "binary-search-tree-iterator", "implement-trie-prefix-tree", "design-add-and-search-words-data-structure",
  "kth-largest-element-in-a-stream", "design-twitter", "seat-reservation-manager", "find-median-from-data-stream",
  "data-stream-as-disjoint-intervals", "detect-squares",
]);

/** Problems of the roadmap topics without a runnable record; the whole javascript topic has none either. */
export const NOT_RUNNABLE: ReadonlySet<string> = new Set([
  ...DESIGN,
  // pairs of functions of which one undoes the other
  "encode-and-decode-strings", "encode-and-decode-tinyurl", "serialize-and-deserialize-binary-tree",
  // in place: the answer is the changed argument
  "sort-colors", "wiggle-sort", "reverse-string", "merge-sorted-array", "move-zeroes", "rotate-array", "reorder-list",
  "surrounded-regions", "walls-and-gates", "rotate-image", "set-matrix-zeroes",
  // any one of several answers is right
  "array-with-elements-not-equal-to-average-of-neighbors", "find-peak-element", "convert-sorted-array-to-binary-search-tree",
  "insert-into-a-binary-search-tree", "delete-node-in-a-bst", "reorganize-string", "longest-happy-string",
  "find-unique-binary-string", "course-schedule-ii", "alien-dictionary", "longest-palindromic-substring",
  "find-missing-observations",
  // values that are not plain, tree or list values
  "guess-number-higher-or-lower", "populating-next-right-pointers-in-each-node", "copy-list-with-random-pointer",
  "intersection-of-two-linked-lists", "split-linked-list-in-parts", "merge-k-sorted-lists",
  "lowest-common-ancestor-of-a-binary-search-tree", "construct-quad-tree", "find-duplicate-subtrees",
  "unique-binary-search-trees-ii", "all-possible-full-binary-trees", "clone-graph",
  // a plain function that simply has no record
  "isomorphic-strings",
]);

/** linked-list-cycle's first two examples loop back, which a case cannot write; its one case is the third. */
export const SINGLE_CASE: ReadonlySet<string> = new Set(["linked-list-cycle"]);

export const EXTRA_TOPIC = "javascript";

export function isRunnable(slug: string, topic: string): boolean {
  return topic !== EXTRA_TOPIC && !NOT_RUNNABLE.has(slug);
}

export function compareModeOf(slug: string): "exact" | "unordered" | "unordered-deep" {
  return UNORDERED.has(slug) ? "unordered" : UNORDERED_DEEP.has(slug) ? "unordered-deep" : "exact";
}

/**
 * Cases whose values are fixed: the three problems whose examples everyone knows the site by, and the
 * argument and result forms the encodings must keep (a tree argument ending in nulls, an integral decimal).
 * Each entry is a case's position and what it must hold.
 */
export const FIXED_CASES: ReadonlyMap<string, readonly { index: number; args?: unknown[]; expected?: unknown }[]> = new Map([
  ["two-sum", [
    { index: 0, args: [[14, 29, 8, 36, 19], 43], expected: [0, 1] },
    { index: 1, args: [[-6, 12, 4, 21], 15], expected: [0, 3] },
    { index: 2, args: [[25, 25], 50], expected: [0, 1] },
  ]],
  ["invert-binary-tree", [
    { index: 0, args: [[10, 5, 18, 2, 7, 14, 21]], expected: [10, 18, 5, 21, 14, 7, 2] },
    { index: 1, args: [[8, 3, 12, null, 6]], expected: [8, 12, 3, null, null, 6] },
    { index: 2, args: [[]], expected: [] },
  ]],
  ["reverse-linked-list", [
    { index: 0, args: [[10, 20, 30, 40]], expected: [40, 30, 20, 10] },
    { index: 1, args: [[-5, 12]], expected: [12, -5] },
    { index: 2, args: [[]], expected: [] },
  ]],
  ["binary-tree-inorder-traversal", [{ index: 0, args: [[10, 5, 15, null, 8, 12, null]] }]],
  ["linked-list-cycle", [{ index: 0, args: [[]], expected: false }]],
]);
