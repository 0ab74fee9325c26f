import { describe, expect, it, vi } from "vitest";
import { createDraftSaver, IMMEDIATE_DRAFT_LIMIT, LARGE_DRAFT_DELAY_MS } from "./draft-saver.ts";

function saver(stored = true) {
  vi.useFakeTimers();
  const writes: string[] = [];
  const results: boolean[] = [];
  const s = createDraftSaver({
    write: (slug, language, text) => (writes.push(`${slug}:${language}:${text.length}`), stored),
    onWritten: (ok) => results.push(ok),
  });
  return { s, writes, results };
}

const big = (extra = 1) => "x".repeat(IMMEDIATE_DRAFT_LIMIT + extra);

describe("draft saver", () => {
  it("writes an ordinary draft on every edit", () => {
    const { s, writes, results } = saver(false);
    s.save("a", "python", "1");
    s.save("a", "python", "12");
    expect(writes).toEqual(["a:python:1", "a:python:2"]);
    expect(results).toEqual([false, false]);
  });

  it("writes a very large draft once typing pauses, with its latest text", () => {
    const { s, writes } = saver();
    s.save("a", "python", big(1));
    vi.advanceTimersByTime(LARGE_DRAFT_DELAY_MS - 1);
    s.save("a", "python", big(2));
    vi.advanceTimersByTime(LARGE_DRAFT_DELAY_MS - 1);
    expect(writes).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(writes).toEqual([`a:python:${IMMEDIATE_DRAFT_LIMIT + 2}`]);
  });

  it("writes a waiting draft before another language's, on flush, and never after cancel", () => {
    const { s, writes } = saver();
    s.save("a", "python", big());
    s.save("a", "javascript", "short");
    expect(writes).toEqual([`a:python:${IMMEDIATE_DRAFT_LIMIT + 1}`, "a:javascript:5"]);
    s.save("a", "javascript", big());
    s.flush();
    s.flush();
    expect(writes).toHaveLength(3);
    s.save("a", "javascript", big());
    s.cancel();
    vi.runAllTimers();
    expect(writes).toHaveLength(3);
  });

  it("drops a waiting large draft when the text shrinks back to an ordinary one", () => {
    const { s, writes } = saver();
    s.save("a", "python", big());
    s.save("a", "python", "small");
    vi.runAllTimers();
    expect(writes).toEqual(["a:python:5"]);
  });
});
