import { describe, expect, it } from "vitest";
import { isStorageFull, progressNotSaved } from "./storage-failure";

describe("a refused write", () => {
  it.each([
    ["the standard quota error", new DOMException("The quota has been exceeded.", "QuotaExceededError"), true],
    ["an older engine's quota code", Object.assign(new Error("full"), { code: 22 }), true],
    ["another refusal", new DOMException("Access denied.", "SecurityError"), false],
    ["a thrown text", "full", false],
  ])("%s", (_, error, full) => {
    expect(isStorageFull(error)).toBe(full);
    expect(progressNotSaved(error)).toMatch(full ? /^Your progress could not be saved: the storage on this device is full\. / : /refused it\. /);
  });
});
