import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { whenQuiet } from "./when-idle";

// Idle callbacks under test control: each step lets time pass, then hands the pending callback an idle period.
function idlePage() {
  let pending: ((deadline: IdleDeadline) => void) | undefined;
  vi.stubGlobal("document", { readyState: "complete" });
  vi.stubGlobal("window", { addEventListener: vi.fn(), removeEventListener: vi.fn() });
  vi.stubGlobal("requestIdleCallback", (callback: (deadline: IdleDeadline) => void) => {
    pending = callback;
    return 1;
  });
  vi.stubGlobal("cancelIdleCallback", () => (pending = undefined));
  return {
    idle(afterMs: number, remainingMs: number) {
      vi.advanceTimersByTime(afterMs);
      const callback = pending;
      pending = undefined;
      callback?.({ didTimeout: false, timeRemaining: () => remainingMs });
    },
  };
}

describe("whenQuiet", () => {
  beforeEach(() => vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "performance"] }));
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  // Each step: ms since the last callback, the idle time it was given. 500 ms of quiet are asked for.
  it.each([
    ["full idle periods in a row", [[50, 50], [50, 50], [50, 50], [50, 50], [50, 50], [50, 50], [50, 50], [50, 50], [50, 50], [50, 50]], 10],
    ["a short idle period starts the count again", [[50, 50], [50, 50], [50, 50], [50, 50], [50, 5], [100, 50], [100, 50], [100, 50], [100, 50], [100, 50]], 10],
    ["a long wait between callbacks starts it again", [[50, 50], [50, 50], [50, 50], [300, 50], [100, 50], [100, 50], [100, 50], [100, 50], [100, 50]], 9],
  ] as const)("%s", (_, steps, runsAt) => {
    const page = idlePage();
    const run = vi.fn();
    whenQuiet(run, 500, 60_000);
    steps.forEach(([after, remaining], i) => {
      page.idle(after, remaining);
      expect(run).toHaveBeenCalledTimes(i + 1 >= runsAt ? 1 : 0);
    });
  });

  it("runs by the latest time on a page that is never quiet, once, and not at all once cancelled", () => {
    const page = idlePage();
    const run = vi.fn();
    whenQuiet(run, 500, 1_000);
    for (let i = 0; i < 20; i++) page.idle(100, 1);
    expect(run).toHaveBeenCalledTimes(1);

    const cancelled = vi.fn();
    whenQuiet(cancelled, 500, 1_000)();
    for (let i = 0; i < 20; i++) page.idle(100, 50);
    expect(cancelled).not.toHaveBeenCalled();
  });

  it("waits a short pause after the load where the web view has no idle callbacks", () => {
    vi.stubGlobal("document", { readyState: "complete" });
    const run = vi.fn();
    whenQuiet(run, 500, 5_000);
    vi.advanceTimersByTime(99);
    expect(run).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(run).toHaveBeenCalledTimes(1);
  });
});
