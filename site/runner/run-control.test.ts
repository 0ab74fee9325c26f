// The runner's slot, queue, time limit and failure texts, with scripted workers in place of real ones.
import { releaseProxy } from "comlink";
import { describe, expect, test } from "vitest";
import type { CaseOutcome, OnOutcome, RunRequest, RunResult } from "./protocol.ts";
import {
  COULD_NOT_RUN,
  PYTHON_LOAD_FAILED,
  RUNNER_CRASHED,
  createRunner,
  timeLimitMessage,
  type Spawned,
  type WorkerFactory,
} from "./run-control.ts";

test.each([
  [10_000, "10"],
  [2_500, "2.5"],
  [1_250, "1.3"],
  [40, "0"],
  [1_049, "1"],
])("the time-limit text for %i ms says %ss", (ms, seconds) => {
  expect(timeLimitMessage(ms)).toBe(`Time limit exceeded (${seconds}s). Check for an infinite loop.`);
});

/** What a scripted worker does with a run: report outcomes, then answer, reject, crash or hang. */
type Script = (request: RunRequest, onOutcome: OnOutcome, worker: FakeWorker) => Promise<RunResult>;

class FakeWorker extends EventTarget {
  terminated = false;
  released = false;
  runs: string[] = [];
  terminate(): void {
    this.terminated = true;
  }
  crash(): void {
    this.dispatchEvent(new Event("error"));
  }
}

const never = new Promise<never>(() => {});
const ok = (actual: number): CaseOutcome => ({ actual, stdout: "" });

function request(code: string, language: RunRequest["language"] = "python", timeoutMs = 200): RunRequest {
  return {
    language,
    code,
    fn: { name: "f", params: [], returnType: "int", returnKind: "plain" },
    cases: [{ args: [], expected: 1 }, { args: [], expected: 2 }],
    timeoutMs,
  };
}

/** Workers whose behaviour is chosen by the request's code text. */
function fakeFactory(options: { load?: (worker: FakeWorker) => Promise<void>; refuse?: () => boolean } = {}) {
  const made: { python: FakeWorker[]; javascript: FakeWorker[] } = { python: [], javascript: [] };
  const scripts: Record<string, Script> = {
    "two cases": async (_, onOutcome) => {
      onOutcome(ok(1));
      onOutcome(ok(2));
      return { outcomes: [ok(1), ok(2)] };
    },
    "answers more than it reported": async (_, onOutcome) => {
      onOutcome(ok(1));
      return { outcomes: [ok(1), ok(2)] };
    },
    "one case then loops": async (_, onOutcome) => {
      onOutcome(ok(1));
      return never;
    },
    "one case then crashes": async (_, onOutcome, worker) => {
      onOutcome(ok(1));
      setTimeout(() => worker.crash(), 5);
      return never;
    },
    "rejects with an error": async () => {
      throw new Error("boom");
    },
    "rejects with a text": () => Promise.reject("plain text"),
    "both cases, then a slow answer": (_, onOutcome) =>
      new Promise((resolve) => {
        onOutcome(ok(1));
        onOutcome(ok(2));
        setTimeout(() => resolve({ outcomes: [ok(1), ok(2)] }), 80);
      }),
    slow: (_, onOutcome) =>
      new Promise((resolve) => {
        setTimeout(() => {
          onOutcome(ok(1));
          resolve({ outcomes: [ok(1)] });
        }, 30);
      }),
  };
  const spawn = (language: "python" | "javascript"): Spawned<never> => {
    if (options.refuse?.()) throw new DOMException("Worker construction refused", "SecurityError");
    const worker = new FakeWorker();
    made[language].push(worker);
    const api = {
      load: () => (options.load ? options.load(worker) : Promise.resolve()),
      run: (req: RunRequest, onOutcome: OnOutcome) => {
        worker.runs.push(req.code);
        return worker.terminated ? never : scripts[req.code]!(req, onOutcome, worker);
      },
      [releaseProxy]: () => {
        worker.released = true;
      },
    };
    return { worker, api: api as never };
  };
  const factory: WorkerFactory = { python: () => spawn("python"), javascript: () => spawn("javascript") };
  return { made, factory };
}

describe("Python runs", () => {
  test("a completed run answers with the worker's own outcomes, however many had been reported", async () => {
    const { factory } = fakeFactory();
    const runner = createRunner(factory);
    expect(await runner.runCode(request("answers more than it reported"))).toEqual({ outcomes: [ok(1), ok(2)] });
  });

  test("any language but javascript runs as Python, on one kept worker", async () => {
    const { factory, made } = fakeFactory();
    const runner = createRunner(factory);
    await runner.runCode(request("two cases"));
    await runner.runCode(request("two cases", "ruby" as RunRequest["language"]));
    expect(made.python).toHaveLength(1);
    expect(made.python[0]!.runs).toEqual(["two cases", "two cases"]);
  });

  test("a time-out keeps the outcomes received so far, replaces the worker, and the next run gets its full limit", async () => {
    const { factory, made } = fakeFactory();
    const runner = createRunner(factory);
    const first = runner.runCode(request("one case then loops", "python", 40));
    const second = runner.runCode(request("slow", "python", 40));
    expect(await first).toEqual({ outcomes: [ok(1)], error: timeLimitMessage(40) });
    expect(made.python[0]!.terminated).toBe(true);
    expect(await second).toEqual({ outcomes: [ok(1)] });
    expect(made.python).toHaveLength(2);
    expect(made.python[1]!.runs).toEqual(["slow"]);
  });

  test.each(["python", "javascript"] as const)(
    "in %s, an answer still on its way when the clock runs out, after every case reported, is no time-out",
    async (language) => {
      const { factory, made } = fakeFactory();
      const runner = createRunner(factory);
      expect(await runner.runCode(request("both cases, then a slow answer", language, 20))).toEqual({ outcomes: [ok(1), ok(2)] });
      if (language === "python") {
        expect(made.python[0]!.terminated).toBe(false);
        expect(await runner.runCode(request("two cases"))).toEqual({ outcomes: [ok(1), ok(2)] });
        expect(made.python).toHaveLength(1);
      }
    },
  );

  test("a crash event ends the run with the crash text and the next run finds a new worker", async () => {
    const { factory, made } = fakeFactory();
    const runner = createRunner(factory);
    expect(await runner.runCode(request("one case then crashes"))).toEqual({ outcomes: [ok(1)], error: RUNNER_CRASHED });
    expect(made.python[0]!.terminated).toBe(true);
    expect(await runner.runCode(request("two cases"))).toEqual({ outcomes: [ok(1), ok(2)] });
    expect(made.python).toHaveLength(2);
  });

  test.each([
    ["rejects with an error", COULD_NOT_RUN + "boom"],
    ["rejects with a text", COULD_NOT_RUN + "plain text"],
  ])("a worker call that %s", async (code, error) => {
    const { factory, made } = fakeFactory();
    const runner = createRunner(factory);
    expect(await runner.runCode(request(code))).toEqual({ outcomes: [], error });
    expect(made.python[0]!.terminated).toBe(false);
  });

  test("runs are served one after another in call order", async () => {
    const { factory, made } = fakeFactory();
    const runner = createRunner(factory);
    const order: string[] = [];
    await Promise.all(
      ["slow", "two cases", "slow"].map((code, at) => runner.runCode(request(code)).then(() => order.push(`${at}`))),
    );
    expect(order).toEqual(["0", "1", "2"]);
    expect(made.python[0]!.runs).toEqual(["slow", "two cases", "slow"]);
  });

  test("a JavaScript run starts at once beside a Python run and gets a worker of its own, discarded after", async () => {
    const { factory, made } = fakeFactory();
    const runner = createRunner(factory);
    const python = runner.runCode(request("slow"));
    const javascript = await runner.runCode(request("two cases", "javascript"));
    expect(javascript).toEqual({ outcomes: [ok(1), ok(2)] });
    expect(made.python[0]!.runs).toEqual(["slow"]);
    expect(made.javascript[0]).toMatchObject({ terminated: true, released: true });
    await python;
  });

  test("a JavaScript time-out terminates its worker and reports what had arrived", async () => {
    const { factory, made } = fakeFactory();
    const runner = createRunner(factory);
    expect(await runner.runCode(request("one case then loops", "javascript", 30))).toEqual({
      outcomes: [ok(1)],
      error: timeLimitMessage(30),
    });
    expect(made.javascript[0]).toMatchObject({ terminated: true, released: true });
  });
});

describe("loading Python", () => {
  test("a failed load answers the waiting run, leaves the slot empty, and the next run tries a new worker", async () => {
    let attempts = 0;
    const { factory, made } = fakeFactory({ load: () => (++attempts === 1 ? Promise.reject(new Error("no wasm")) : Promise.resolve()) });
    const runner = createRunner(factory);
    expect(await runner.runCode(request("two cases"))).toEqual({ outcomes: [], error: PYTHON_LOAD_FAILED });
    expect(made.python[0]!.terminated).toBe(true);
    expect(await runner.runCode(request("two cases"))).toEqual({ outcomes: [ok(1), ok(2)] });
    expect(made.python).toHaveLength(2);
  });

  test("a worker whose script fails to start counts as a failed load instead of a wait without end", async () => {
    let attempts = 0;
    const { factory } = fakeFactory({
      load: (worker) => {
        if (++attempts > 1) return Promise.resolve();
        setTimeout(() => worker.crash(), 5);
        return never;
      },
    });
    const runner = createRunner(factory);
    expect(await runner.runCode(request("two cases"))).toEqual({ outcomes: [], error: PYTHON_LOAD_FAILED });
    expect(await runner.runCode(request("two cases"))).toEqual({ outcomes: [ok(1), ok(2)] });
  });

  test("the load does not count against the time limit", async () => {
    const { factory } = fakeFactory({ load: () => new Promise((resolve) => setTimeout(resolve, 60)) });
    const runner = createRunner(factory);
    expect(await runner.runCode(request("two cases", "python", 30))).toEqual({ outcomes: [ok(1), ok(2)] });
  });

  test("a run that waits for the worker replacing a killed one says so, then that it runs", async () => {
    let loads = 0;
    const { factory } = fakeFactory({ load: () => (++loads === 1 ? Promise.resolve() : new Promise((resolve) => setTimeout(resolve, 30))) });
    const runner = createRunner(factory);
    const seen: string[][] = [[], [], []];
    await runner.runCode(request("two cases"), (status) => seen[0]!.push(status));
    await runner.runCode(request("one case then loops", "python", 20), (status) => seen[1]!.push(status));
    await runner.runCode(request("two cases"), (status) => seen[2]!.push(status));
    expect(seen).toEqual([["running"], ["running"], ["restarting", "running"]]);
  });

  test("preloading makes one worker, reports no failure, and a run reuses it", async () => {
    const { factory, made } = fakeFactory();
    const runner = createRunner(factory);
    await Promise.all([runner.preloadPython(), runner.preloadPython()]);
    await runner.runCode(request("two cases"));
    expect(made.python).toHaveLength(1);

    const failing = fakeFactory({ load: () => Promise.reject(new Error("no wasm")) });
    const other = createRunner(failing.factory);
    await expect(other.preloadPython()).resolves.toBeUndefined();
    expect(failing.made.python[0]!.terminated).toBe(true);
  });
});

test("a web view that refuses to make a worker rejects the run, and the Python queue goes on", async () => {
  let refuse = true;
  const { factory } = fakeFactory({ refuse: () => refuse });
  const runner = createRunner(factory);
  await expect(runner.runCode(request("two cases", "javascript"))).rejects.toThrow("refused");
  await expect(runner.runCode(request("two cases"))).rejects.toThrow("refused");
  await expect(runner.preloadPython()).rejects.toThrow("refused");
  refuse = false;
  expect(await runner.runCode(request("two cases"))).toEqual({ outcomes: [ok(1), ok(2)] });
});
