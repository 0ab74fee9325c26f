// Content check of the catalogue: every count table, the fixed records and titles, and the order of slugs.
// The tables are the shape the content promises; any difference names itself in the failure.
import { describe, expect, it } from "vitest";
import raw from "./catalogue.json";
import { catalogueIssues, PROBLEMS, slugOfTitle, type Problem } from "../site/catalogue/catalogue";
import { DIFFICULTIES, LISTS, type ListId } from "../site/engine/lists";

// topic: records, Easy, Medium, Hard, blind75, core150, extended250 (in catalogue order of the groups).
const TOPIC_COUNTS: readonly (readonly [string, ...number[]])[] = [
  ["arrays-hashing", 60, 26, 31, 3, 8, 9, 25],
  ["two-pointers", 18, 8, 9, 1, 3, 5, 12],
  ["sliding-window", 15, 2, 11, 2, 4, 6, 11],
  ["stack", 19, 3, 14, 2, 1, 7, 14],
  ["binary-search", 24, 7, 15, 2, 2, 7, 13],
  ["linked-list", 29, 8, 18, 3, 6, 11, 16],
  ["trees", 45, 15, 28, 2, 11, 15, 23],
  ["tries", 4, 0, 3, 1, 3, 3, 4],
  ["heap", 18, 2, 12, 4, 1, 7, 12],
  ["backtracking", 18, 0, 16, 2, 2, 9, 12],
  ["graphs", 38, 2, 33, 3, 6, 13, 22],
  ["advanced-graphs", 11, 0, 5, 6, 1, 6, 8],
  ["dp-1d", 34, 3, 25, 6, 10, 12, 18],
  ["dp-2d", 28, 0, 17, 11, 2, 11, 17],
  ["greedy", 19, 0, 18, 1, 2, 8, 12],
  ["intervals", 8, 1, 5, 2, 5, 6, 8],
  ["math-geometry", 22, 10, 11, 1, 3, 8, 14],
  ["bit-manipulation", 10, 8, 2, 0, 5, 7, 9],
  ["javascript", 30, 14, 16, 0, 0, 0, 0],
];

// difficulty: blind75, core150, extended250, all.
const DIFFICULTY_COUNTS: Readonly<Record<string, readonly number[]>> = {
  Easy: [19, 28, 58, 109],
  Medium: [49, 101, 156, 289],
  Hard: [7, 21, 36, 52],
};

const LISTS_TAILS: Readonly<Record<string, number>> = {
  "blind75,core150,extended250,all": 75,
  "core150,extended250,all": 75,
  "extended250,all": 100,
  all: 200,
};

// The problems the judge site locks, and the smallest list that holds each.
const PREMIUM: Readonly<Record<string, ListId>> = {
  "alien-dictionary": "blind75",
  "encode-and-decode-strings": "blind75",
  "graph-valid-tree": "blind75",
  "meeting-rooms": "blind75",
  "meeting-rooms-ii": "blind75",
  "number-of-connected-components-in-an-undirected-graph": "blind75",
  "walls-and-gates": "core150",
  "wiggle-sort": "all",
};

// The slugs that are the judge site's identifiers rather than the title's words.
const TITLE_EXCEPTIONS: Readonly<Record<string, string>> = {
  "insert-delete-getrandom-o1": "Insert Delete Get Random O(1)",
  "sign-of-the-product-of-an-array": "Sign of An Array",
  "number-of-sub-arrays-of-size-k-and-average-greater-than-or-equal-to-threshold":
    "Number of Sub Arrays of Size K and Avg Greater than or Equal to Threshold",
  "fruit-into-baskets": "Fruits into Basket",
  sqrtx: "Sqrt(x)",
  "capacity-to-ship-packages-within-d-days": "Capacity to Ship Packages",
  "longest-turbulent-subarray": "Longest Turbulent Array",
  "max-points-on-a-line": "Maximum Points on a Line",
  "powx-n": "Pow(x, n)",
  "differences-between-two-objects": "Difference Between Two Objects",
};

// The language exercises: title and difficulty, in catalogue order.
const JAVASCRIPT: readonly (readonly [string, string, string])[] = [
  ["create-hello-world-function", "Create Hello World Function", "Easy"],
  ["counter", "Counter", "Easy"],
  ["counter-ii", "Counter II", "Easy"],
  ["apply-transform-over-each-element-in-array", "Apply Transform over each Element in Array", "Easy"],
  ["filter-elements-from-array", "Filter Elements from Array", "Easy"],
  ["array-reduce-transformation", "Array Reduce Transformation", "Easy"],
  ["function-composition", "Function Composition", "Easy"],
  ["allow-one-function-call", "Allow One Function Call", "Easy"],
  ["memoize", "Memoize", "Medium"],
  ["curry", "Curry", "Medium"],
  ["sleep", "Sleep", "Easy"],
  ["promise-time-limit", "Promise Time Limit", "Easy"],
  ["promise-pool", "Promise Pool", "Medium"],
  ["cache-with-time-limit", "Cache With Time Limit", "Medium"],
  ["debounce", "Debounce", "Medium"],
  ["throttle", "Throttle", "Medium"],
  ["json-deep-equal", "JSON Deep Equal", "Medium"],
  ["convert-object-to-json-string", "Convert Object to JSON String", "Medium"],
  ["array-of-objects-to-matrix", "Array of Objects to Matrix", "Medium"],
  ["differences-between-two-objects", "Difference Between Two Objects", "Medium"],
  ["chunk-array", "Chunk Array", "Easy"],
  ["flatten-deeply-nested-array", "Flatten Deeply Nested Array", "Medium"],
  ["array-prototype-last", "Array Prototype Last", "Easy"],
  ["group-by", "Group By", "Medium"],
  ["check-if-object-instance-of-class", "Check if Object Instance of Class", "Medium"],
  ["call-function-with-custom-context", "Call Function with Custom Context", "Medium"],
  ["event-emitter", "Event Emitter", "Medium"],
  ["array-wrapper", "Array Wrapper", "Easy"],
  ["generate-fibonacci-sequence", "Generate Fibonacci Sequence", "Easy"],
  ["nested-array-generator", "Nested Array Generator", "Medium"],
];

const CONTAINS_DUPLICATE: Problem = {
  slug: "contains-duplicate",
  title: "Contains Duplicate",
  topic: "arrays-hashing",
  difficulty: "Easy",
  lists: ["blind75", "core150", "extended250", "all"],
  video: "3OamzN90kPg",
};

// Catalogue order: the groups in this order, each in the content's study order.
const ORDER: readonly (readonly [string, string])[] = [
  ["arrays-hashing", `
    contains-duplicate valid-anagram concatenation-of-array replace-elements-with-greatest-element-on-right-side
    is-subsequence length-of-last-word two-sum longest-common-prefix group-anagrams pascals-triangle
    remove-element unique-email-addresses isomorphic-strings can-place-flowers majority-element
    next-greater-element-i find-pivot-index range-sum-query-immutable find-all-numbers-disappeared-in-an-array
    maximum-number-of-balloons word-pattern design-hashset design-hashmap sort-an-array top-k-frequent-elements
    product-of-array-except-self valid-sudoku encode-and-decode-strings longest-consecutive-sequence sort-colors
    encode-and-decode-tinyurl brick-wall best-time-to-buy-and-sell-stock-ii subarray-sum-equals-k
    unique-length-3-palindromic-subsequences minimum-number-of-swaps-to-make-the-string-balanced
    number-of-pairs-of-interchangeable-rectangles maximum-product-of-the-length-of-two-palindromic-subsequences
    grid-game find-all-anagrams-in-a-string find-the-index-of-the-first-occurrence-in-a-string wiggle-sort
    largest-number continuous-subarray-sum push-dominoes repeated-dna-sequences insert-delete-getrandom-o1
    check-if-a-string-contains-all-binary-codes-of-size-k range-sum-query-2d-immutable non-decreasing-array
    first-missing-positive sign-of-the-product-of-an-array find-the-difference-of-two-arrays design-parking-system
    number-of-zero-filled-subarrays optimal-partition-of-string design-underground-system
    minimum-penalty-for-a-shop text-justification naming-a-company`],
  ["two-pointers", `
    valid-palindrome valid-palindrome-ii minimum-difference-between-highest-and-lowest-of-k-scores
    merge-strings-alternately reverse-string merge-sorted-array move-zeroes remove-duplicates-from-sorted-array
    remove-duplicates-from-sorted-array-ii two-sum-ii-input-array-is-sorted 3sum 4sum container-with-most-water
    number-of-subsequences-that-satisfy-the-given-sum-condition rotate-array
    array-with-elements-not-equal-to-average-of-neighbors boats-to-save-people trapping-rain-water`],
  ["sliding-window", `
    best-time-to-buy-and-sell-stock contains-duplicate-ii
    number-of-sub-arrays-of-size-k-and-average-greater-than-or-equal-to-threshold
    longest-substring-without-repeating-characters longest-repeating-character-replacement permutation-in-string
    frequency-of-the-most-frequent-element fruit-into-baskets
    maximum-number-of-vowels-in-a-substring-of-given-length
    minimum-number-of-flips-to-make-the-binary-string-alternating minimum-size-subarray-sum
    find-k-closest-elements minimum-operations-to-reduce-x-to-zero minimum-window-substring sliding-window-maximum`],
  ["stack", `
    valid-parentheses baseball-game implement-stack-using-queues min-stack evaluate-reverse-polish-notation
    removing-stars-from-a-string validate-stack-sequences generate-parentheses asteroid-collision
    daily-temperatures online-stock-span car-fleet simplify-path decode-string remove-k-digits
    remove-all-adjacent-duplicates-in-string-ii 132-pattern maximum-frequency-stack largest-rectangle-in-histogram`],
  ["binary-search", `
    binary-search search-insert-position guess-number-higher-or-lower arranging-coins squares-of-a-sorted-array
    valid-perfect-square sqrtx single-element-in-a-sorted-array capacity-to-ship-packages-within-d-days
    find-peak-element successful-pairs-of-spells-and-potions search-a-2d-matrix koko-eating-bananas
    minimize-the-maximum-difference-of-pairs find-minimum-in-rotated-sorted-array search-in-rotated-sorted-array
    search-in-rotated-sorted-array-ii time-based-key-value-store
    find-first-and-last-position-of-element-in-sorted-array maximum-number-of-removable-characters
    populating-next-right-pointers-in-each-node search-suggestions-system split-array-largest-sum
    median-of-two-sorted-arrays`],
  ["linked-list", `
    reverse-linked-list merge-two-sorted-lists palindrome-linked-list remove-linked-list-elements
    remove-duplicates-from-sorted-list middle-of-the-linked-list intersection-of-two-linked-lists reorder-list
    maximum-twin-sum-of-a-linked-list remove-nth-node-from-end-of-list swapping-nodes-in-a-linked-list lfu-cache
    copy-list-with-random-pointer design-linked-list design-browser-history add-two-numbers linked-list-cycle
    find-the-duplicate-number swap-nodes-in-pairs sort-list partition-list rotate-list reverse-linked-list-ii
    design-circular-queue insertion-sort-list split-linked-list-in-parts lru-cache merge-k-sorted-lists
    reverse-nodes-in-k-group`],
  ["trees", `
    binary-tree-inorder-traversal binary-tree-preorder-traversal binary-tree-postorder-traversal
    invert-binary-tree maximum-depth-of-binary-tree diameter-of-binary-tree balanced-binary-tree same-tree
    subtree-of-another-tree convert-sorted-array-to-binary-search-tree merge-two-binary-trees path-sum
    construct-string-from-binary-tree lowest-common-ancestor-of-a-binary-search-tree
    insert-into-a-binary-search-tree delete-node-in-a-bst binary-tree-level-order-traversal
    binary-tree-right-side-view minimum-distance-between-bst-nodes symmetric-tree
    minimum-time-to-collect-all-apples-in-a-tree binary-tree-zigzag-level-order-traversal construct-quad-tree
    find-duplicate-subtrees check-completeness-of-a-binary-tree
    construct-binary-tree-from-inorder-and-postorder-traversal maximum-width-of-binary-tree
    time-needed-to-inform-all-employees count-good-nodes-in-binary-tree validate-binary-search-tree
    kth-smallest-element-in-a-bst construct-binary-tree-from-preorder-and-inorder-traversal
    unique-binary-search-trees unique-binary-search-trees-ii sum-root-to-leaf-numbers house-robber-iii
    flip-equivalent-binary-trees operations-on-tree all-possible-full-binary-trees find-bottom-left-tree-value
    trim-a-binary-search-tree binary-search-tree-iterator convert-bst-to-greater-tree binary-tree-maximum-path-sum
    serialize-and-deserialize-binary-tree`],
  ["tries", `
    implement-trie-prefix-tree design-add-and-search-words-data-structure extra-characters-in-a-string
    word-search-ii`],
  ["heap", `
    kth-largest-element-in-a-stream last-stone-weight k-closest-points-to-origin kth-largest-element-in-an-array
    task-scheduler design-twitter minimize-deviation-in-array maximum-subsequence-score single-threaded-cpu
    seat-reservation-manager process-tasks-using-servers find-the-kth-largest-integer-in-the-array
    reorganize-string longest-happy-string car-pooling find-median-from-data-stream maximum-performance-of-a-team
    ipo`],
  ["backtracking", `
    subsets combination-sum combinations permutations subsets-ii combination-sum-ii permutations-ii word-search
    palindrome-partitioning restore-ip-addresses letter-combinations-of-a-phone-number matchsticks-to-square
    splitting-a-string-into-descending-consecutive-values find-unique-binary-string
    maximum-length-of-a-concatenated-string-with-unique-characters partition-to-k-equal-sum-subsets n-queens
    n-queens-ii`],
  ["graphs", `
    island-perimeter verifying-an-alien-dictionary number-of-islands clone-graph max-area-of-island
    count-sub-islands pacific-atlantic-water-flow surrounded-regions
    reorder-routes-to-make-all-paths-lead-to-the-city-zero rotting-oranges walls-and-gates snakes-and-ladders
    open-the-lock find-eventual-safe-states course-schedule course-schedule-ii course-schedule-iv
    check-if-move-is-legal shortest-bridge shortest-path-in-binary-matrix redundant-connection
    number-of-connected-components-in-an-undirected-graph graph-valid-tree accounts-merge
    find-closest-node-to-given-two-nodes as-far-from-land-as-possible shortest-path-with-alternating-colors
    minimum-fuel-cost-to-report-to-the-capital minimum-score-of-a-path-between-two-cities number-of-closed-islands
    number-of-enclaves minimum-number-of-vertices-to-reach-all-nodes is-graph-bipartite evaluate-division
    detonate-the-maximum-bombs largest-color-value-in-a-directed-graph minimum-number-of-days-to-eat-n-oranges
    word-ladder`],
  ["advanced-graphs", `
    path-with-minimum-effort reconstruct-itinerary min-cost-to-connect-all-points network-delay-time
    path-with-maximum-probability swim-in-rising-water alien-dictionary cheapest-flights-within-k-stops
    number-of-good-paths remove-max-number-of-edges-to-keep-graph-fully-traversable
    find-critical-and-pseudo-critical-edges-in-minimum-spanning-tree`],
  ["dp-1d", `
    climbing-stairs min-cost-climbing-stairs house-robber house-robber-ii longest-palindromic-substring
    palindromic-substrings decode-ways coin-change maximum-product-subarray word-break
    longest-increasing-subsequence partition-equal-subset-sum triangle delete-and-earn paint-house
    combination-sum-iv perfect-squares check-if-there-is-a-valid-partition-for-the-array
    maximum-subarray-min-product minimum-cost-for-tickets integer-break number-of-longest-increasing-subsequence
    stickers-to-spell-word n-th-tribonacci-number uncrossed-lines solving-questions-with-brainpower
    count-ways-to-build-good-strings new-21-game best-team-with-no-conflicts stone-game-iii concatenated-words
    maximize-score-after-n-operations find-the-longest-valid-obstacle-course-at-each-position
    count-all-valid-pickup-and-delivery-options`],
  ["dp-2d", `
    unique-paths unique-paths-ii longest-common-subsequence longest-palindromic-subsequence last-stone-weight-ii
    best-time-to-buy-and-sell-stock-with-cooldown coin-change-ii target-sum interleaving-string stone-game
    minimum-path-sum longest-increasing-path-in-a-matrix maximal-square ones-and-zeroes
    maximum-alternating-subsequence-sum distinct-subsequences edit-distance count-vowels-permutation
    burst-balloons number-of-ways-to-rearrange-sticks-with-k-sticks-visible regular-expression-matching
    stone-game-ii flip-string-to-monotone-increasing maximum-value-of-k-coins-from-piles number-of-music-playlists
    number-of-ways-to-form-a-target-string-given-a-dictionary profitable-schemes minimum-cost-to-cut-a-stick`],
  ["greedy", `
    maximum-subarray maximum-sum-circular-subarray longest-turbulent-subarray jump-game jump-game-ii jump-game-vii
    gas-station hand-of-straights minimize-maximum-of-array dota2-senate maximum-points-you-can-obtain-from-cards
    merge-triplets-to-form-target-triplet partition-labels valid-parenthesis-string
    eliminate-maximum-number-of-monsters two-city-scheduling maximum-length-of-pair-chain
    minimum-deletions-to-make-character-frequencies-unique candy`],
  ["intervals", `
    insert-interval merge-intervals non-overlapping-intervals meeting-rooms meeting-rooms-ii
    remove-covered-intervals minimum-interval-to-include-each-query data-stream-as-disjoint-intervals`],
  ["math-geometry", `
    excel-sheet-column-title greatest-common-divisor-of-strings count-odd-numbers-in-an-interval-range
    matrix-diagonal-sum max-points-on-a-line rotate-image spiral-matrix spiral-matrix-ii set-matrix-zeroes
    happy-number plus-one palindrome-number ugly-number shift-2d-grid roman-to-integer integer-to-roman powx-n
    multiply-strings detect-squares robot-bounded-in-circle zigzag-conversion find-missing-observations`],
  ["bit-manipulation", `
    single-number number-of-1-bits counting-bits reverse-bits missing-number shuffle-the-array
    add-to-array-form-of-integer sum-of-two-integers reverse-integer add-binary`],
  ["javascript", `
    create-hello-world-function counter counter-ii apply-transform-over-each-element-in-array
    filter-elements-from-array array-reduce-transformation function-composition allow-one-function-call memoize
    curry sleep promise-time-limit promise-pool cache-with-time-limit debounce throttle json-deep-equal
    convert-object-to-json-string array-of-objects-to-matrix differences-between-two-objects chunk-array
    flatten-deeply-nested-array array-prototype-last group-by check-if-object-instance-of-class
    call-function-with-custom-context event-emitter array-wrapper generate-fibonacci-sequence
    nested-array-generator`],
];

const EXPECTED_SLUGS = ORDER.flatMap(([topic, slugs]) => slugs.trim().split(/\s+/).map((slug) => [topic, slug]));

function differs(what: string, actual: unknown, expected: unknown): string[] {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  return a === e ? [] : [`${what} is ${a}, expected ${e}.`];
}

/** Every difference between the records and the tables above, as sentences. */
function tableIssues(problems: readonly Problem[]): string[] {
  const issues: string[] = [];
  const count = (keep: (p: Problem) => boolean) => problems.filter(keep).length;

  issues.push(...differs("the number of records", problems.length, EXPECTED_SLUGS.length));
  issues.push(...differs("the topics and slugs in order", problems.map((p) => [p.topic, p.slug]), EXPECTED_SLUGS));

  for (const [topic, ...expected] of TOPIC_COUNTS) {
    const mine = problems.filter((p) => p.topic === topic);
    const actual = [
      mine.length,
      ...DIFFICULTIES.map((d) => mine.filter((p) => p.difficulty === d).length),
      ...LISTS.slice(0, 3).map((l) => mine.filter((p) => p.lists.includes(l)).length),
    ];
    issues.push(...differs(`topic ${topic} (records, Easy, Medium, Hard, blind75, core150, extended250)`, actual, expected));
  }
  for (const [difficulty, expected] of Object.entries(DIFFICULTY_COUNTS)) {
    const actual = LISTS.map((l) => count((p) => p.difficulty === difficulty && p.lists.includes(l)));
    issues.push(...differs(`${difficulty} (blind75, core150, extended250, all)`, actual, expected));
  }
  const tails: Record<string, number> = Object.fromEntries(Object.keys(LISTS_TAILS).map((tail) => [tail, 0]));
  for (const p of problems) tails[p.lists.join()] = (tails[p.lists.join()] ?? 0) + 1;
  issues.push(...differs("the records per lists value", tails, LISTS_TAILS));

  for (const [slug, list] of Object.entries(PREMIUM)) {
    const lists = problems.find((p) => p.slug === slug)?.lists;
    issues.push(...differs(`the lists of premium ${slug}`, lists, LISTS.slice(LISTS.indexOf(list))));
  }

  const exceptions: Record<string, string> = {};
  for (const p of problems) if (slugOfTitle(p.title) !== p.slug) exceptions[p.slug] = p.title;
  issues.push(...differs("the slugs that are not their title's words", exceptions, TITLE_EXCEPTIONS));

  const javascript = problems.filter((p) => p.topic === "javascript");
  issues.push(...differs("the javascript exercises", javascript.map((p) => [p.slug, p.title, p.difficulty]), JAVASCRIPT));
  issues.push(...differs("the lists of the javascript exercises", [...new Set(javascript.map((p) => p.lists.join()))], ["all"]));
  issues.push(...differs("contains-duplicate", problems.find((p) => p.slug === "contains-duplicate"), CONTAINS_DUPLICATE));
  return issues;
}

describe("the catalogue", () => {
  it("keeps every record rule", () => {
    expect(catalogueIssues(raw)).toEqual([]);
  });

  it("matches every count table, the fixed records and the catalogue order", () => {
    expect(tableIssues(PROBLEMS)).toEqual([]);
  });

  it("reports a single wrong count, by table", () => {
    // two-sum made Medium moves one count in three tables.
    const fixture = PROBLEMS.map((p) => (p.slug === "two-sum" ? { ...p, difficulty: "Medium" as const } : p));
    expect(tableIssues(fixture)).toEqual([
      "topic arrays-hashing (records, Easy, Medium, Hard, blind75, core150, extended250) is [60,25,32,3,8,9,25], expected [60,26,31,3,8,9,25].",
      "Easy (blind75, core150, extended250, all) is [18,27,57,108], expected [19,28,58,109].",
      "Medium (blind75, core150, extended250, all) is [50,102,157,290], expected [49,101,156,289].",
    ]);
  });

  it("reports a record moved out of its list, a changed title and a changed order", () => {
    const fixture = PROBLEMS.map((p) =>
      p.slug === "wiggle-sort" ? { ...p, lists: ["extended250", "all"] as ListId[] } : p.slug === "powx-n" ? { ...p, title: "Pow X N" } : p,
    );
    [fixture[0], fixture[1]] = [fixture[1]!, fixture[0]!];
    const issues = tableIssues(fixture);
    expect(issues.some((i) => i.startsWith("the topics and slugs in order"))).toBe(true);
    expect(issues.some((i) => i.startsWith("the lists of premium wiggle-sort"))).toBe(true);
    expect(issues.some((i) => i.startsWith("the records per lists value"))).toBe(true);
    expect(issues.some((i) => i.startsWith("the slugs that are not their title's words"))).toBe(true);
  });

  it("refuses records that break a rule", () => {
    const good = PROBLEMS.map((p) => ({ ...p }));
    const cases: [string, (records: Record<string, unknown>[]) => void, string][] = [
      ["a doubled hyphen", (r) => (r[0]!.slug = "contains--duplicate"), "record 1 (contains--duplicate) has a bad slug."],
      ["a repeated slug", (r) => (r[1]!.slug = "contains-duplicate"), "record 2 (contains-duplicate) repeats the slug of record 1."],
      ["a repeated title", (r) => (r[1]!.title = "Contains Duplicate"), "record 2 (valid-anagram) repeats the title of record 1."],
      ["an apostrophe in a title", (r) => (r[9]!.title = "Pascal's Triangle"), "record 10 (pascals-triangle) has a bad title."],
      ["two blanks in a title", (r) => (r[1]!.title = "Valid  Anagram"), "record 2 (valid-anagram) has a bad title."],
      ["lists that skip one", (r) => (r[0]!.lists = ["blind75", "extended250", "all"]), "record 1 (contains-duplicate) has lists that are not a tail ending with \"all\"."],
      ["an unknown topic", (r) => (r[0]!.topic = "heaps"), "record 1 (contains-duplicate) has an unknown topic."],
      ["a lower-case difficulty", (r) => (r[0]!.difficulty = "easy"), "record 1 (contains-duplicate) has a bad difficulty."],
      ["a ten-character video id", (r) => (r[0]!.video = "3OamzN90kP"), "record 1 (contains-duplicate) has a bad video id."],
      ["a repeated video id", (r) => (r[1]!.video = "3OamzN90kPg"), "record 2 (valid-anagram) repeats the video of record 1."],
      ["an extra member", (r) => (r[0]!.premium = true), "record 1 (contains-duplicate) has the members slug, title, topic, difficulty, lists, video, premium."],
    ];
    for (const [what, change, issue] of cases) {
      const records: Record<string, unknown>[] = good.map((p) => ({ ...p }));
      change(records);
      expect(catalogueIssues(records), what).toEqual([issue]);
    }
  });
});
