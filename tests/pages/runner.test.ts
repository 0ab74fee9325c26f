// The code runner in Chromium against the built site: its module and workers as built under /_astro/, the
// Python runtime from /pyodide/. No page of the site imports the runner yet, so each test loads the built
// module into a page of the site and calls it there.
import { readdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test, vi } from "vitest";
import type { RunRequest, RunResult, ValueKind } from "../../site/runner/protocol";
import { DIST, startSite, type Site, type Tab } from "./harness";

// Loading the Python runtime takes seconds, and far more on a busy machine.
vi.setConfig({ testTimeout: 180_000, hookTimeout: 180_000 });

const RUNNER = "/_astro/" + readdirSync(join(DIST, "_astro")).find((name) => /^runner\.[\w-]+\.js$/.test(name));
const CRASHED = "The code runner stopped unexpectedly. Run your code again.";
const CUT = "\n... output cut here, it was too long ...\n";
const LOAD_FAILED =
  "Python could not start. Reload the page and try again; if it keeps failing, check that the site finished loading.";

type Sig = [name: string, params: [string, ValueKind][], returnKind: ValueKind];

function request(language: RunRequest["language"], code: string, [name, params, returnKind]: Sig, args: unknown[][], timeoutMs = 10_000): RunRequest {
  return {
    language,
    code,
    fn: { name, params: params.map(([param, kind]) => ({ name: param, pythonType: "", kind })), returnType: "", returnKind },
    cases: args.map((list) => ({ args: list as never, expected: null })),
    timeoutMs,
  };
}

const F: Sig = ["f", [["x", "plain"]], "plain"];

let site: Site;
let tab: Tab;
let page: Page;
const requested: string[] = [];
const logged: string[] = [];

/** A page of the site with the built runner module loaded as `window.runner`. */
async function openWithRunner(): Promise<Tab> {
  const opened = await site.open("/about");
  // A text, not a function: the test runner rewrites import() inside functions it compiles.
  await opened.page.evaluate(`import(${JSON.stringify(RUNNER)}).then((module) => { window.runner = module; })`);
  return opened;
}

beforeAll(async () => {
  site = await startSite();
  tab = await openWithRunner();
  page = tab.page;
  page.on("request", (r) => requested.push(r.url()));
  page.on("console", (message) => logged.push(message.text()));
});

afterAll(async () => {
  await tab?.close();
  await site?.stop();
});

interface PageRunner {
  runCode(request: unknown): Promise<unknown>;
}

// Requests and results cross into the page untyped: their JSON values are too deep for the page-call types.
function runMany(reqs: RunRequest[], on: Page = page): Promise<RunResult[]> {
  return on.evaluate(
    (rs: unknown[]) => Promise.all(rs.map((r) => (window as unknown as { runner: PageRunner }).runner.runCode(r))),
    reqs as unknown[],
  ) as Promise<RunResult[]>;
}

async function runCode(req: RunRequest): Promise<RunResult> {
  return (await runMany([req]))[0]!;
}

const SOLVED: { slug: string; sig: Sig; args: unknown[][]; expected: unknown[]; python: string; javascript: string }[] = [
  {
    slug: "two-sum",
    sig: ["twoSum", [["nums", "plain"], ["target", "plain"]], "plain"],
    args: [[[14, 29, 8, 36, 19], 43], [[-6, 12, 4, 21], 15], [[25, 25], 50]],
    expected: [[0, 1], [0, 3], [0, 1]],
    python: `class Solution:
    def twoSum(self, nums: List[int], target: int) -> List[int]:
        seen = {}
        for i, n in enumerate(nums):
            if target - n in seen:
                return [seen[target - n], i]
            seen[n] = i
        return []`,
    javascript: `function twoSum(nums, target) {
  const seen = new Map();
  for (let i = 0; i < nums.length; i++) {
    if (seen.has(target - nums[i])) return [seen.get(target - nums[i]), i];
    seen.set(nums[i], i);
  }
  return [];
}`,
  },
  {
    slug: "invert-binary-tree",
    sig: ["invertTree", [["root", "tree"]], "tree"],
    args: [[[10, 5, 18, 2, 7, 14, 21]], [[8, 3, 12, null, 6]], [[]]],
    expected: [[10, 18, 5, 21, 14, 7, 2], [8, 12, 3, null, null, 6], []],
    python: `class Solution:
    def invertTree(self, root: Optional[TreeNode]) -> Optional[TreeNode]:
        if root:
            root.left, root.right = self.invertTree(root.right), self.invertTree(root.left)
        return root`,
    javascript: `function invertTree(root) {
  if (root) [root.left, root.right] = [invertTree(root.right), invertTree(root.left)];
  return root;
}`,
  },
  {
    slug: "reverse-linked-list",
    sig: ["reverseList", [["head", "list"]], "list"],
    args: [[[10, 20, 30, 40]], [[-5, 12]], [[]]],
    expected: [[40, 30, 20, 10], [12, -5], []],
    python: `class Solution:
    def reverseList(self, head: Optional[ListNode]) -> Optional[ListNode]:
        prev = None
        while head:
            head.next, prev, head = prev, head, head.next
        return prev`,
    javascript: `function reverseList(head) {
  let prev = null;
  while (head) [head.next, prev, head] = [prev, head, head.next];
  return prev;
}`,
  },
];

describe.each(SOLVED)("$slug", ({ sig, args, expected, python, javascript }) => {
  test.each([
    ["python", python],
    ["javascript", javascript],
  ] as const)("solved in %s", async (language, code) => {
    const result = await runCode(request(language, code, sig, args));
    expect(result).toEqual({ outcomes: expected.map((actual) => ({ actual, stdout: "" })) });
  });
});

test("the runtime comes from /pyodide/ and the workers from /_astro/, nothing from elsewhere", () => {
  const paths = requested.map((url) => new URL(url));
  expect(paths.every((url) => url.origin === site.origin)).toBe(true);
  const names = paths.map((url) => url.pathname);
  expect(names.filter((name) => name.startsWith("/pyodide/")).sort()).toEqual([
    "/pyodide/pyodide-lock.json",
    "/pyodide/pyodide.asm.mjs",
    "/pyodide/pyodide.asm.wasm",
    "/pyodide/pyodide.mjs",
    "/pyodide/python-shared.snapshot",
    "/pyodide/python_stdlib.zip",
  ]);
  expect(names.some((name) => /^\/_astro\/py-worker\.[\w-]+\.js$/.test(name))).toBe(true);
  expect(names.some((name) => /^\/_astro\/js-worker\.[\w-]+\.js$/.test(name))).toBe(true);
  // The interpreter came from the image the build made for this engine, not from a fresh start.
  expect(logged.filter((text) => text.includes("image was not used"))).toEqual([]);
});

describe("Python", () => {
  test("a time-out keeps the finished cases, and the next run works on a fresh interpreter", async () => {
    // The second case prints without end: the output cap holds while the clock runs out.
    const loop = "import sys\nsys.shared = 1\ndef f(x):\n    while x == 2:\n        print(x)\n    return x";
    const [cut, next] = await runMany([
      request("python", loop, F, [[1], [2], [3]], 1_500),
      request("python", "import sys\ndef f(x):\n    return hasattr(sys, 'shared')", F, [[0]]),
    ]);
    expect(cut).toEqual({ outcomes: [{ actual: 1, stdout: "" }], error: "Time limit exceeded (1.5s). Check for an infinite loop." });
    expect(next).toEqual({ outcomes: [{ actual: false, stdout: "" }] });
  });

  test("two runs requested back to back run one after the other", async () => {
    const counter = "import sys\ndef f(x):\n    sys.runs = getattr(sys, 'runs', 0) + 1\n    return sys.runs";
    const results = await runMany([request("python", counter, F, [[0]]), request("python", counter, F, [[0]])]);
    const [first, second] = results.map((r) => r.outcomes[0]!.actual as number);
    expect(second).toBe(first! + 1);
  });

  test("output beyond the cap is cut with the note", async () => {
    const code = "def f(x):\n    print('ab' * 40000)\n    return x";
    const { outcomes } = await runCode(request("python", code, F, [[1]]));
    expect(outcomes[0]!.stdout === "ab".repeat(32_000) + CUT).toBe(true);
  });

  test.each([
    ["a syntax error", "def f(x) return x", { outcomes: [], error: "SyntaxError: expected ':' (line 1)" }],
    ["sys.exit()", "import sys\ndef f(x):\n    sys.exit()", { outcomes: [{ error: "SystemExit (line 3)", stdout: "" }] }],
    ["raise SystemExit", "def f(x):\n    raise SystemExit(2)", { outcomes: [{ error: "SystemExit: 2 (line 2)", stdout: "" }] }],
    ["KeyboardInterrupt", "def f(x):\n    raise KeyboardInterrupt", { outcomes: [{ error: "KeyboardInterrupt (line 2)", stdout: "" }] }],
    ["deep recursion", "def f(x):\n    return f(x + 1)", { outcomes: [{ error: "RecursionError: maximum recursion depth exceeded (line 2)", stdout: "" }] }],
    ["a huge allocation", "def f(x):\n    return len([0] * 10 ** 9)", { outcomes: [{ error: "MemoryError (line 2)", stdout: "" }] }],
    [
      "input()",
      "def f(x):\n    return input()",
      {
        outcomes: [
          {
            error:
              "EOFError: there is no keyboard input here. Your function gets each test case's values as its arguments, so use its parameters instead of input() or sys.stdin. (line 2)",
            stdout: "",
          },
        ],
      },
    ],
  ])("%s ends in its outcome and the next run works", async (_, code, expected) => {
    const [result, next] = await runMany([request("python", code, F, [[1]], 5_000), request("python", "def f(x):\n    return x", F, [[7]])]);
    expect(result).toEqual(expected);
    expect(next).toEqual({ outcomes: [{ actual: 7, stdout: "" }] });
  });
});

// A tab of its own: failed fetches and the runtime's fatal error are reported on its console, which here is
// expected, so it is closed without the console check.
describe("Python recovery", () => {
  let other: Tab;
  beforeAll(async () => {
    other = await openWithRunner();
  });
  afterAll(async () => {
    await other?.context.close();
  });

  test("a worker script that cannot be fetched is a load failure, and a later run tries again", async () => {
    const simple = request("python", "def f(x):\n    return x", F, [[4]]);
    await other.context.route("**/_astro/py-worker.*.js", (route) => route.fulfill({ status: 404, body: "" }));
    expect(await runMany([simple], other.page)).toEqual([{ outcomes: [], error: LOAD_FAILED }]);
    await other.context.unrouteAll();
    expect(await runMany([simple], other.page)).toEqual([{ outcomes: [{ actual: 4, stdout: "" }] }]);
  });

  test.each([
    ["there is none", { status: 404, body: "" }],
    ["it is damaged", { status: 200, body: "QPYSNAP1\u0002\u0000\u0000\u0000{}not gzip" }],
  ])("without a fitting interpreter image (%s) Python starts afresh and runs", async (_, reply) => {
    const fresh = await openWithRunner();
    const warnings: string[] = [];
    fresh.page.on("console", (message) => warnings.push(message.text()));
    await fresh.context.route("**/pyodide/python-*.snapshot", (route) => route.fulfill(reply));
    const simple = request("python", "import random\ndef f(x):\n    return x + random.randint(0, 0)", F, [[4]]);
    expect(await runMany([simple], fresh.page)).toEqual([{ outcomes: [{ actual: 4, stdout: "" }] }]);
    if (reply.status === 200) expect(warnings.some((text) => text.includes("image was not used"))).toBe(true);
    await fresh.context.close();
    // A hang guard: a start from scratch takes tens of seconds on a busy machine.
  }, 180_000);

  test("a fatal interpreter error is a crash: the worker is replaced and the next run works", async () => {
    const deep = "import sys\nsys.setrecursionlimit(10 ** 6)\ndef f(x):\n    return f(x + 1)";
    const [crash, next] = await runMany(
      // a generous limit: on a loaded machine the stack can take long to run out, and a time-out is not the point here
      [request("python", deep, F, [[0]], 60_000), request("python", "def f(x):\n    return x", F, [[5]])],
      other.page,
    );
    expect(crash).toEqual({ outcomes: [], error: CRASHED });
    expect(next).toEqual({ outcomes: [{ actual: 5, stdout: "" }] });
  });
});

describe("JavaScript", () => {
  test("a time-out, then a successful run", async () => {
    const cut = await runCode(request("javascript", "function f(x) { while (true) {} }", F, [[1], [2]], 2_000));
    expect(cut).toEqual({ outcomes: [], error: "Time limit exceeded (2s). Check for an infinite loop." });
    expect(await runCode(request("javascript", "function f(x) { return x + 1; }", F, [[1]]))).toEqual({ outcomes: [{ actual: 2, stdout: "" }] });
  });

  test("a JavaScript run does not wait for a Python run", async () => {
    const reqs = [
      request("python", "import time\ndef f(x):\n    time.sleep(1)\n    return x", F, [[1]]),
      request("javascript", "function f(x) { return x; }", F, [[1]]),
    ];
    const [python, javascript] = await page.evaluate(
      async ([rs, languages]) => {
        const { runner } = window as unknown as { runner: PageRunner };
        const order: string[] = [];
        await Promise.all(rs.map((r, at) => runner.runCode(r).then(() => order.push(languages[at]!))));
        return order;
      },
      [reqs as unknown[], reqs.map((r) => r.language)] as const,
    );
    expect([python, javascript]).toEqual(["javascript", "python"]);
  });

  test.each([
    // A closed worker runs no more timers, so the promise never settles.
    ["self.close()", "function f(x) { self.close(); return new Promise((done) => setTimeout(() => done(x))); }", 3_000, /^Time limit exceeded \(3s\)/],
    ["an error thrown later by a timer", "function f(x) { setTimeout(() => { throw new Error('late'); }); return new Promise(() => {}); }", 5_000, CRASHED],
    ["unbounded output", "function f(x) { while (true) console.log(x); }", 3_000, /^Time limit exceeded \(3s\)/],
  ])("%s ends the run", async (_, code, limit, error) => {
    const result = await runCode(request("javascript", code, F, [[1]], limit));
    expect(result.error).toMatch(error);
    expect(await runCode(request("javascript", "function f(x) { return x; }", F, [[3]]))).toEqual({ outcomes: [{ actual: 3, stdout: "" }] });
  });

  test("a returned function or symbol becomes null", async () => {
    const result = await runCode(request("javascript", "function f(x) { return x ? () => 1 : Symbol('s'); }", F, [[1], [0]]));
    expect(result).toEqual({ outcomes: [{ actual: null, stdout: "" }, { actual: null, stdout: "" }] });
  });
});
