// Runs work once the page has loaded and is idle, so that it never competes with the page's own start. Where the
// web view has no idle callbacks (WebKit), a short pause after the load event stands in for them.
const IDLE_TIMEOUT_MS = 3_000;
const PAUSE_AFTER_LOAD_MS = 100;

// Calls `start` once the page has loaded; the returned function stops waiting if the load has not come yet.
function afterLoad(start: () => void): () => void {
  if (document.readyState === "complete") {
    start();
    return () => {};
  }
  window.addEventListener("load", start, { once: true });
  return () => window.removeEventListener("load", start);
}

/** Schedules `run`; the returned function cancels it if it has not run yet. */
export function whenIdle(run: () => void): () => void {
  let cancel = (): void => {};
  const stopWaiting = afterLoad(() => {
    if (typeof requestIdleCallback === "function") {
      const handle = requestIdleCallback(run, { timeout: IDLE_TIMEOUT_MS });
      cancel = () => cancelIdleCallback(handle);
    } else {
      const handle = setTimeout(run, PAUSE_AFTER_LOAD_MS);
      cancel = () => clearTimeout(handle);
    }
  });
  return () => {
    stopWaiting();
    cancel();
  };
}

// A full idle period is 50 ms; a callback given less, or arriving long after the one before, saw work in between.
const FULL_IDLE_MS = 45;
const CALLBACK_GAP_MS = 120;

/**
 * Schedules `run` once the page has been idle for `quietMs` in a row after its load, or `latestMs` after the load
 * at the latest: for work that would slow every step of the page's start (an endless animation's frames). Where
 * the web view has no idle callbacks, `whenIdle`'s pause stands in. The returned function cancels it.
 */
export function whenQuiet(run: () => void, quietMs: number, latestMs: number): () => void {
  if (typeof requestIdleCallback !== "function") return whenIdle(run);
  let handle = 0;
  let deadlineTimer: ReturnType<typeof setTimeout> | undefined;
  let done = false;
  const stop = () => {
    done = true;
    cancelIdleCallback(handle);
    clearTimeout(deadlineTimer);
  };
  const finish = () => {
    if (done) return;
    stop();
    run();
  };
  const stopWaiting = afterLoad(() => {
    let quietSince = performance.now();
    let previous = quietSince;
    const check = (deadline: IdleDeadline) => {
      const now = performance.now();
      if (deadline.timeRemaining() < FULL_IDLE_MS || now - previous > CALLBACK_GAP_MS) quietSince = now;
      previous = now;
      if (now - quietSince >= quietMs) finish();
      else handle = requestIdleCallback(check);
    };
    handle = requestIdleCallback(check);
    deadlineTimer = setTimeout(finish, latestMs);
  });
  return () => {
    stopWaiting();
    stop();
  };
}
