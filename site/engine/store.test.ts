// The page's own stores, loaded afresh over a stand-in local storage for each case.
import { createElement } from "react";
import { renderToString } from "react-dom/server";
import { afterEach, describe, expect, it, vi } from "vitest";

function testStorage(items: Record<string, string>) {
  const map = new Map(Object.entries(items));
  return { map, getItem: (key: string) => map.get(key) ?? null, setItem: (key: string, value: string) => void map.set(key, value) };
}

async function loadPage(items: Record<string, string> = {}) {
  vi.resetModules();
  const storage = testStorage(items);
  vi.stubGlobal("localStorage", storage);
  vi.stubGlobal("window", new EventTarget());
  const store = await import("./store");
  const { EMPTY_PROGRESS } = await import("./progress");
  return { storage, EMPTY_PROGRESS, ...store };
}

afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

const PROGRESS_KEY = "quorpel-code:progress";

describe("the stores of a page", () => {
  it.each([
    ["quorpel-code:list", undefined, "core150", "listStore"],
    ["quorpel-code:list", "extended250", "extended250", "listStore"],
    ["quorpel-code:list", "Blind75", "core150", "listStore"],
    ["quorpel-code:difficulty", "all", "all", "difficultyStore"],
    ["quorpel-code:difficulty", "Hard", "Hard", "difficultyStore"],
    ["quorpel-code:difficulty", "hard", "all", "difficultyStore"],
    ["quorpel-code:run-language", "javascript", "javascript", "runLanguageStore"],
    ["quorpel-code:run-language", "js", "python", "runLanguageStore"],
    ["quorpel-code:run-language", "JavaScript", "python", "runLanguageStore"],
    ["quorpel-code:run-language", "", "python", "runLanguageStore"],
    ["quorpel-code:run-language", undefined, "python", "runLanguageStore"],
  ] as const)("%s holding %j reads as %j", async (key, stored, value, name) => {
    const page = await loadPage(stored === undefined ? {} : { [key]: stored });
    expect(page[name].get()).toBe(value);
    expect(page.storage.map.get(key)).toBe(stored);
  });

  it("reads stored progress, and an unreadable one as no progress", async () => {
    const good = '{"app":"quorpel-code","version":1,"solved":{"two-sum":"2024-05-10"}}';
    expect([...(await loadPage({ [PROGRESS_KEY]: good })).progressStore.get().solved]).toEqual([["two-sum", "2024-05-10"]]);
    const upperCase = '{"app":"quorpel-code","version":1,"solved":{"Two-sum":"2024-05-10"}}';
    const page = await loadPage({ [PROGRESS_KEY]: upperCase });
    expect(page.progressStore.get()).toBe(page.EMPTY_PROGRESS);
  });

  it("setSolved stamps today, keeps a first day and writes the whole record", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    const { storage, progressStore, setSolved } = await loadPage();
    const seen: unknown[] = [];
    progressStore.listen((value) => seen.push(value));

    vi.setSystemTime(new Date(2024, 4, 10, 23, 59));
    setSolved("two-sum", true);
    vi.setSystemTime(new Date(2024, 4, 11, 0, 1));
    setSolved("3sum", true);
    setSolved("two-sum", true);
    expect(storage.map.get(PROGRESS_KEY)).toBe('{"app":"quorpel-code","version":1,"solved":{"two-sum":"2024-05-10","3sum":"2024-05-11"}}');

    setSolved("4sum", false);
    expect(storage.map.get(PROGRESS_KEY)).toBe('{"app":"quorpel-code","version":1,"solved":{"two-sum":"2024-05-10","3sum":"2024-05-11"}}');
    setSolved("two-sum", false);
    expect([...progressStore.get().solved]).toEqual([["3sum", "2024-05-11"]]);
    // Every call gives a new record, so every call notifies, also when nothing changed in substance.
    expect(seen).toHaveLength(5);
  });

  it("sets an unreadable progress text aside before the first solve replaces it", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2024, 4, 10, 12));
    const damaged = '{"app":"quorpel-code","version":1,"solved":{"two-sum":"2024-02-30","3sum":"2024-05-01"}}';
    const { storage, setSolved, UNREADABLE_PROGRESS_KEY } = await loadPage({ [PROGRESS_KEY]: damaged });
    setSolved("4sum", true);
    expect(storage.map.get(UNREADABLE_PROGRESS_KEY)).toBe(damaged);
    expect(storage.map.get(PROGRESS_KEY)).toBe('{"app":"quorpel-code","version":1,"solved":{"4sum":"2024-05-10"}}');
  });

  it("keeps values in memory when local storage cannot be used", async () => {
    vi.resetModules();
    vi.stubGlobal("localStorage", {
      getItem() {
        throw new DOMException("Access denied.", "SecurityError");
      },
    });
    const { listStore } = await import("./store");
    expect(listStore.get()).toBe("core150");
    listStore.set("blind75");
    expect(listStore.get()).toBe("blind75");
  });

  it("useHydratedStore renders the fallback first, whatever is stored", async () => {
    const { listStore, useHydratedStore, useStore } = await loadPage({ "quorpel-code:list": "blind75" });
    const Hydrated = () => useHydratedStore(listStore, "core150");
    const Plain = () => useStore(listStore);
    expect(renderToString(createElement(Hydrated))).toBe("core150");
    expect(renderToString(createElement(Plain))).toBe("blind75");
  });
});
