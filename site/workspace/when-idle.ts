// Runs work once the page has loaded and is idle, so that it never competes with the page's own start. Where the
// web view has no idle callbacks (WebKit), a short pause after the load event stands in for them.
const IDLE_TIMEOUT_MS = 3_000;
const PAUSE_AFTER_LOAD_MS = 100;

/** Schedules `run`; the returned function cancels it if it has not run yet. */
export function whenIdle(run: () => void): () => void {
  let cancel = (): void => {};
  const schedule = () => {
    if (typeof requestIdleCallback === "function") {
      const handle = requestIdleCallback(run, { timeout: IDLE_TIMEOUT_MS });
      cancel = () => cancelIdleCallback(handle);
    } else {
      const handle = setTimeout(run, PAUSE_AFTER_LOAD_MS);
      cancel = () => clearTimeout(handle);
    }
  };
  if (document.readyState === "complete") {
    schedule();
    return () => cancel();
  }
  window.addEventListener("load", schedule, { once: true });
  return () => {
    window.removeEventListener("load", schedule);
    cancel();
  };
}
