import { afterEach, describe, expect, it, vi } from "vitest";
import { draftKey, readDraft, removeDraft, writeDraft } from "./drafts.ts";

function memoryStorage(refuseWrites = false): Storage {
  const entries = new Map<string, string>();
  return {
    get length() {
      return entries.size;
    },
    key: (i) => [...entries.keys()][i] ?? null,
    getItem: (k) => entries.get(k) ?? null,
    setItem(k, v) {
      if (refuseWrites) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      entries.set(k, v);
    },
    removeItem: (k) => void entries.delete(k),
    clear: () => entries.clear(),
  };
}

afterEach(() => vi.unstubAllGlobals());

describe("drafts", () => {
  it("keys a draft by problem and language", () => {
    expect(draftKey("two-sum", "javascript")).toBe("quorpel-code:code:two-sum:javascript");
  });

  it("keeps an empty draft as a draft, per language", () => {
    vi.stubGlobal("localStorage", memoryStorage());
    expect(readDraft("two-sum", "python")).toBeNull();
    expect(writeDraft("two-sum", "python", "")).toBe(true);
    expect(readDraft("two-sum", "python")).toBe("");
    expect(readDraft("two-sum", "javascript")).toBeNull();
    removeDraft("two-sum", "python");
    expect(readDraft("two-sum", "python")).toBeNull();
  });

  it("says a write failed when storage is full", () => {
    vi.stubGlobal("localStorage", memoryStorage(true));
    vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(writeDraft("two-sum", "python", "x")).toBe(false);
  });

  it("reads nothing and writes nothing when storage is turned off", () => {
    Object.defineProperty(globalThis, "localStorage", {
      configurable: true,
      get() {
        throw new DOMException("Access is denied for this document.", "SecurityError");
      },
    });
    try {
      expect(readDraft("two-sum", "python")).toBeNull();
      expect(writeDraft("two-sum", "python", "x")).toBe(false);
      expect(() => removeDraft("two-sum", "python")).not.toThrow();
    } finally {
      delete (globalThis as { localStorage?: Storage }).localStorage;
    }
  });
});
