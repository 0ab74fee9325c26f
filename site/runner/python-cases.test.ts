// The Python worker's case runner and prelude, through the same runtime in Node.
import { beforeAll, describe, expect, test } from "vitest";
import { nodePython } from "./node-host.ts";
import type { CaseOutcome, JsonValue, RunRequest, RunResult, ValueKind } from "./protocol.ts";
import { ERROR_CUT_NOTE, SHOWN_CHARS } from "./limits.ts";
import { isInterpreterCrash, runPythonCases, type Interpreter } from "./python-cases.ts";

const CUT = "\n... output cut here, it was too long ...\n";
const MISSING = "Your code needs a class Solution with a method named f. Define it like this: class Solution: def f(self, ...): ...";

let py: Interpreter;
beforeAll(async () => {
  py = await nodePython()();
}, 60_000);

function request(code: string, cases: JsonValue[][] = [[1]], kinds: ValueKind[] = ["plain"]): RunRequest {
  return {
    language: "python",
    code,
    fn: { name: "f", params: kinds.map((kind, at) => ({ name: `a${at}`, pythonType: "", kind })), returnType: "", returnKind: "plain" },
    cases: cases.map((args) => ({ args, expected: null })),
    timeoutMs: 10_000,
  };
}

const run = (code: string, cases?: JsonValue[][]): Promise<RunResult> => runPythonCases(request(code, cases), py, () => {});
const ok = (actual: JsonValue, stdout = ""): CaseOutcome => ({ actual, stdout });
const failed = (error: string, stdout = ""): CaseOutcome => ({ error, stdout });

describe("preparing the code", () => {
  test.each([
    ["a syntax error with its own line", "def f(x):\n    return (", "SyntaxError: '(' was never closed (line 2)"],
    [
      "an indentation error",
      "def f(x):\nreturn 1",
      "IndentationError: expected an indented block after function definition on line 1 (line 2)",
    ],
    ["an exception at the top level", "x = 1\nraise ValueError('bad')", "ValueError: bad (line 2)"],
    ["an exception while Solution is created", "class Solution:\n    def __init__(self):\n        {}['k']", "KeyError: 'k' (line 3)"],
    ["no function of the name", "x = 1", MISSING],
    ["a Solution attribute that is not callable wins over a top-level function", "class Solution:\n    f = 3\ndef f(x):\n    return x", MISSING],
    ["sys.exit at the top level", "import sys\nsys.exit()", "SystemExit (line 2)"],
  ])("%s", async (_, code, error) => {
    expect(await run(code)).toEqual({ outcomes: [], error });
  });

  test.each([
    ["a method of Solution", "class Solution:\n    def f(self, x):\n        return x + 1", 2],
    ["a top-level function when Solution has no such method", "class Solution:\n    pass\ndef f(x):\n    return x + 2", 3],
    ["__name__ is solution, so a main block does not run", "if __name__ == '__main__':\n    raise SystemExit\ndef f(x):\n    return __name__", "solution"],
    ["the built-in pow with a modulus, not math's", "def f(x):\n    return [pow(3, 200, 13), pow(2, -1, 5), type(pow(2, 10)).__name__]", [9, 3, "int"]],
  ])("finds %s", async (_, code, actual) => {
    expect(await run(code)).toEqual({ outcomes: [ok(actual)] });
  });

  test("names that practice solutions use without importing them", async () => {
    const code = `def f(x):
    h = [3, 1]
    heapify(h)
    return [h[0], sqrt(4), sorted([3, 1], key=cmp_to_key(lambda a, b: a - b)), deque([5]).popleft(),
            Counter("aab")["a"], lru_cache(None)(abs)(-1), str(List[int]), str(Optional[int]),
            [type(bisect).__name__, type(copy).__name__, type(random).__name__],
            [type(time).__name__, type(math).__name__, type(heapq).__name__, type(json).__name__]]`;
    expect(await run(code)).toEqual({
      outcomes: [
        ok([
          1,
          2,
          [1, 3],
          5,
          2,
          1,
          "typing.List[int]",
          "int | None",
          ["builtin_function_or_method", "function", "builtin_function_or_method"],
          ["module", "module", "module", "module"],
        ]),
      ],
    });
  });
});

describe("running the cases", () => {
  test.each([
    ["true division by zero, with the user's line", "def f(x):\n    a = 1\n    b = 0\n    return a / b", "ZeroDivisionError: division by zero (line 4)"],
    ["sys.exit with a value", "import sys\ndef f(x):\n    sys.exit(3)", "SystemExit: 3 (line 3)"],
    ["raise SystemExit", "def f(x):\n    raise SystemExit", "SystemExit (line 2)"],
    ["KeyboardInterrupt", "def f(x):\n    raise KeyboardInterrupt", "KeyboardInterrupt (line 2)"],
    ["a failure inside a library call carries the user's line", "def f(x):\n    return int('abc')", "ValueError: invalid literal for int() with base 10: 'abc' (line 2)"],
    ["a huge allocation", "def f(x):\n    return len([0] * (10 ** 9))", "MemoryError (line 2)"],
    ["deep recursion at the normal limit", "def f(x):\n    return f(x + 1)", "RecursionError: maximum recursion depth exceeded (line 2)"],
  ])("%s", async (_, code, error) => {
    expect(await run(code)).toEqual({ outcomes: [failed(error)] });
  });

  test("a failing case keeps its output and the run goes on", async () => {
    const code = "def f(x):\n    print('before', x)\n    if x == 1:\n        raise KeyError(x)\n    return x";
    expect(await run(code, [[1], [2]])).toEqual({
      outcomes: [failed("KeyError: 1 (line 4)", "before 1\n"), ok(2, "before 2\n")],
    });
  });

  test("top-level output shows nowhere; each case shows its own", async () => {
    const code = "print('top')\ndef f(x):\n    print('case', x)\n    return x";
    expect(await run(code, [[1], [2]])).toEqual({ outcomes: [ok(1, "case 1\n"), ok(2, "case 2\n")] });
  });

  test.each([
    [63_999, "a".repeat(63_999)],
    [64_000, "a".repeat(64_000) + CUT],
    [70_000, "a".repeat(64_000) + CUT],
  ])("printing %i characters", async (size, stdout) => {
    const code = `def f(x):\n    print("a" * ${size}, end="")\n    return 0`;
    const { outcomes } = await run(code);
    expect(outcomes[0]!.stdout === stdout).toBe(true);
  });

  test("nothing is kept once the cap is reached", async () => {
    const code = `def f(x):\n    print("a" * 64000, end="")\n    print("b" * 10)\n    return 0`;
    const { outcomes } = await run(code);
    expect(outcomes[0]!.stdout === "a".repeat(64_000) + CUT).toBe(true);
  });

  test("state kept on self grows across the cases of a run and starts afresh on the next run", async () => {
    const code = "class Solution:\n    def __init__(self):\n        self.n = 0\n    def f(self, x):\n        self.n += 1\n        return self.n";
    const expected = { outcomes: [ok(1), ok(2), ok(3)] };
    expect(await run(code, [[0], [0], [0]])).toEqual(expected);
    expect(await run(code, [[0], [0], [0]])).toEqual(expected);
  });

  test("each outcome is reported before the next case starts", async () => {
    const seen: CaseOutcome[] = [];
    const result = await runPythonCases(request("def f(x):\n    return x * 2", [[1], [2]]), py, (o) => seen.push(o));
    expect(seen).toEqual([ok(2), ok(4)]);
    expect(result.outcomes).toEqual(seen);
  });

  test("an exception raised while describing the user's exception becomes the case's error", async () => {
    const code = "class E(Exception):\n    def __str__(self):\n        raise RuntimeError('no text')\ndef f(x):\n    if x:\n        raise E()\n    return 0";
    const { outcomes } = await run(code, [[1], [0]]);
    expect(outcomes[0]).toMatchObject({ stdout: "" });
    expect(outcomes[0]!.error).toMatch(/^Error: [\s\S]*RuntimeError: no text/);
    expect(outcomes[1]).toEqual(ok(0));
  });
});

describe("results made JSON-safe", () => {
  test.each<[string, string, JsonValue | RegExp]>([
    ["a tuple", "(1, 2)", [1, 2]],
    ["a set, sorted", "{3, 1, 2}", [1, 2, 3]],
    ["a set that cannot be ordered keeps its items", "len(_jsonable({1, 'a'}))", 2],
    ["a dict with an integer key", "{1: 'a'}", { "1": "a" }],
    ["an infinite float", "[float('inf'), float('nan'), 0.5]", [null, null, 0.5]],
    ["a deque", "deque([1, 2])", [1, 2]],
    ["an integer beyond 2**53 as the nearest double", "2 ** 53 + 1", 2 ** 53],
    ["a TreeNode where plain is expected", "TreeNode(1)", /^<__main__\.TreeNode object at 0x[0-9a-f]+>$/],
    ["a function", "len", "<built-in function len>"],
  ])("%s", async (_, expression, expected) => {
    const { outcomes } = await run(`def f(x):\n    return ${expression}`);
    if (expected instanceof RegExp) expect(outcomes[0]!.actual).toMatch(expected);
    else expect(outcomes).toEqual([ok(expected)]);
  });
});

describe("results too long to come back whole", () => {
  // The rows both languages share are in the encodings table.
  test.each([
    ["a set of 200,000 numbers", "set(range(200_000))", "["],
    ["a dict of 100,000 entries", "{i: 0 for i in range(100_000)}", '{"0":0,"1":0,'],
    ["numbers whose text alone is too long", "[10 ** 300] * 400", "[1000000000"],
  ])("%s", async (_, expression, head) => {
    const { outcomes } = await run(`def f(x):\n    print('done')\n    return ${expression}`);
    expect(outcomes[0]).toMatchObject({ stdout: "done\n" });
    expect(outcomes[0]!.actualCut!.length).toBe(SHOWN_CHARS);
    expect(outcomes[0]!.actualCut!.startsWith(head)).toBe(true);
  });

  test("a long error message is cut, and keeps its line", async () => {
    const { outcomes } = await run("def f(x):\n    raise ValueError('x' * 20_000)");
    expect(outcomes[0]!.error === `ValueError: ${"x".repeat(SHOWN_CHARS)}${ERROR_CUT_NOTE} (line 2)`).toBe(true);
  });
});

test("input() and sys.stdin say that the values come as arguments", async () => {
  const sentence =
    "EOFError: there is no keyboard input here. Your function gets each test case's values as its arguments, so use its parameters instead of input() or sys.stdin.";
  const code = "import sys\ndef f(x):\n    if x == 1:\n        return input('n? ')\n    if x == 2:\n        return sys.stdin.readline()\n    return sys.stdin.read()";
  expect(await run(code, [[1], [2], [3]])).toEqual({
    outcomes: [failed(`${sentence} (line 4)`, "n? "), failed(`${sentence} (line 6)`), failed(`${sentence} (line 7)`)],
  });
});

describe("what runs share", () => {
  const echo = "\ndef f(x):\n    return x";
  test.each<[string, string, string, JsonValue]>([
    ["a module's function", "import json\njson.loads = None", "import json\ndef f(x):\n    return json.loads('[1, 2]')", [1, 2]],
    ["a built-in function", "import builtins\nbuiltins.enumerate = None", "def f(x):\n    return [i for i, _ in enumerate('ab')]", [0, 1]],
    ["a built-in function removed", "import builtins\ndel builtins.sorted", "def f(x):\n    return sorted([2, 1])", [1, 2]],
    ["a method of a library class", "Counter.most_common = None", "def f(x):\n    return Counter('aab').most_common(1)", [["a", 2]]],
    [
      "methods added to TreeNode",
      "TreeNode.__eq__ = lambda a, b: True\nTreeNode.__hash__ = lambda a: 0",
      "def f(x):\n    return len({TreeNode(1), TreeNode(2)})",
      2,
    ],
    ["a module in sys.modules", "import sys\nsys.modules['heapq'] = None", "import heapq\ndef f(x):\n    return heapq.nlargest(1, [3, 5])", [5]],
    [
      "a module the run imported itself",
      "import fractions\nfractions.Fraction = None",
      "from fractions import Fraction\ndef f(x):\n    return str(Fraction(1, 2))",
      "1/2",
    ],
    ["the recursion limit", "import sys\nsys.setrecursionlimit(60)", "def f(x):\n    return 0 if x == 0 else f(x - 1)", 0],
    ["the prelude's own entry point", "import sys\nsys.modules['__main__']._zub_case = None", "def f(x):\n    return x * 2", 400],
    [
      "a Solution left in the prelude's names",
      "import sys\nsys.modules['__main__'].Solution = type('Solution', (), {'f': lambda self, x: -1})",
      "def f(x):\n    return x + 1",
      201,
    ],
    ["standard input", "import sys\nsys.stdin = None", "def f(x):\n    return type(sys.stdin).__name__", "_NoInput"],
  ])("%s changed by one run is back for the next", async (_, damage, next, actual) => {
    await run(damage + echo, [[200]]);
    expect(await run(next, [[200]])).toEqual({ outcomes: [ok(actual)] });
  });

  test("the run that changes them is still read and written by the prelude's own functions", async () => {
    const code = "import builtins, json\njson.loads = json.dumps = None\nbuiltins.enumerate = builtins.isinstance = None" + echo;
    expect(await run(code, [[3], [4]])).toEqual({ outcomes: [ok(3), ok(4)] });
  });

  test("attributes a run adds to a module stay", async () => {
    const counter = "import sys\ndef f(x):\n    sys.runs = getattr(sys, 'runs', 0) + 1\n    return sys.runs";
    const first = (await run(counter)).outcomes[0]!.actual as number;
    expect(await run(counter)).toEqual({ outcomes: [ok(first + 1)] });
  });

  test("when they cannot be put back, the interpreter must be replaced", async () => {
    const fresh = await nodePython()();
    await runPythonCases(request("import sys\nsys.modules['__main__']._zub_reset.__defaults__ = ()" + echo), fresh, () => {});
    const error = await runPythonCases(request("def f(x):\n    return x"), fresh, () => {}).catch((e: unknown) => e);
    expect(isInterpreterCrash(error)).toBe(true);
  }, 60_000);
});

test("a stack overflow inside the interpreter is reported as a crash, not as a case", async () => {
  const fresh = await nodePython()();
  const code = "import sys\nsys.setrecursionlimit(10 ** 6)\ndef f(x):\n    return f(x + 1)";
  const error = await runPythonCases(request(code), fresh, () => {}).catch((e: unknown) => e);
  expect(isInterpreterCrash(error)).toBe(true);
}, 60_000);
