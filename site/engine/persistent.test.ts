import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { persistentStore, type KeyValueStorage, type StoreHome } from "./persistent";

const KEY = "quorpel-code:list";
const LISTS = ["blind75", "core150", "extended250", "all"];

class TestStorage implements KeyValueStorage {
  readonly items: Map<string, string>;
  writes = 0;
  refuse = false;
  constructor(items: Record<string, string> = {}) {
    this.items = new Map(Object.entries(items));
  }
  getItem(key: string) {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string) {
    if (this.refuse) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    this.writes += 1;
    this.items.set(key, value);
  }
}

function setup(items: Record<string, string> = {}) {
  const storage = new TestStorage(items);
  const events = new EventTarget();
  const home: StoreHome = { storage, events };
  const store = persistentStore<string>(
    { key: KEY, initial: "core150", encode: (v) => v, decode: (t) => (LISTS.includes(t) ? t : undefined) },
    home,
  );
  // What another window's change looks like here: the storage already holds it when the event arrives.
  const otherWindow = (key: string | null, newValue: string | null) => {
    if (key === null) storage.items.clear();
    else if (newValue === null) storage.items.delete(key);
    else storage.items.set(key, newValue);
    events.dispatchEvent(Object.assign(new Event("storage"), { key, newValue, storageArea: storage }));
  };
  const pageshow = () => events.dispatchEvent(new Event("pageshow"));
  const seen: string[] = [];
  const follow = () => store.listen((value) => seen.push(value));
  return { storage, events, store, otherWindow, pageshow, seen, follow };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("a persisted store", () => {
  it("reads its key once on loading and writes nothing", () => {
    const { storage, store } = setup({ [KEY]: "Blind75" });
    expect(store.get()).toBe("core150");
    expect(storage.getItem(KEY)).toBe("Blind75");
    expect(storage.writes).toBe(0);
  });

  it("writes on every set but notifies only a change", () => {
    const { storage, store, seen, follow } = setup({ [KEY]: "all" });
    follow();
    store.set("all");
    expect(storage.writes).toBe(1);
    expect(seen).toEqual([]);
    store.set("blind75");
    expect(storage.getItem(KEY)).toBe("blind75");
    expect(seen).toEqual(["blind75"]);
  });

  it("delivers a set made by a listener after the change at hand, and none to a listener that left", () => {
    const { store } = setup();
    const calls: string[] = [];
    let leave = () => {};
    store.listen((value) => {
      calls.push(`first ${value}`);
      if (value === "blind75") store.set("all");
    });
    leave = store.listen((value) => {
      calls.push(`second ${value}`);
      leave();
    });
    store.set("blind75");
    // Each call gets the value at hand when it is made, so the second listener already sees "all".
    expect(calls).toEqual(["first blind75", "second all", "first all"]);
  });

  it("keeps its value when the storage refuses the write", () => {
    const { storage, store, seen, follow, pageshow } = setup({ [KEY]: "all" });
    follow();
    storage.refuse = true;
    expect(() => store.set("blind75")).toThrow(/quota/);
    expect(store.get()).toBe("all");
    expect(seen).toEqual([]);
    storage.refuse = false;
    pageshow();
    expect(seen).toEqual([]);
  });

  it.each([
    ["a change of its key", KEY, "extended250", "extended250"],
    ["an unreadable change of its key", KEY, "junk", "core150"],
    ["the removal of its key", KEY, null, "core150"],
    ["a clearing of the whole storage", null, null, "core150"],
  ])("follows %s from another window without writing", (_, key, newValue, value) => {
    const { storage, store, otherWindow, seen, follow } = setup({ [KEY]: "all" });
    follow();
    otherWindow(key, newValue);
    expect(store.get()).toBe(value);
    expect(seen).toEqual([value]);
    expect(storage.writes).toBe(0);
  });

  it("ignores another key while its own is still there, and session storage altogether", () => {
    const { storage, events, store, otherWindow, seen, follow } = setup({ [KEY]: "all" });
    follow();
    otherWindow("quorpel-code:difficulty", "Hard");
    events.dispatchEvent(Object.assign(new Event("storage"), { key: KEY, newValue: "blind75", storageArea: {} }));
    expect(store.get()).toBe("all");
    expect(seen).toEqual([]);
    expect(storage.writes).toBe(0);
  });

  it.each([
    ["a changed key", "extended250", "extended250", "extended250"],
    ["an unreadable key, writing the default back", "junk", "core150", "core150"],
  ])("re-reads %s when the page is shown again", (_, stored, value, written) => {
    const { storage, store, pageshow, seen, follow } = setup({ [KEY]: "all" });
    follow();
    storage.items.set(KEY, stored);
    pageshow();
    expect(store.get()).toBe(value);
    expect(seen).toEqual([value]);
    expect(storage.getItem(KEY)).toBe(written);
  });

  it("stops following a second after its last listener left, and refreshes when read again", () => {
    const { storage, store, otherWindow, follow } = setup({ [KEY]: "all" });
    const stop = follow();
    stop();
    vi.advanceTimersByTime(999);
    otherWindow(KEY, "blind75");
    expect(store.get()).toBe("blind75");
    vi.advanceTimersByTime(1001);
    otherWindow(KEY, "extended250");
    expect(store.value).toBe("blind75");
    // The read activates the store for the moment, and activation refreshes from the key.
    expect(store.get()).toBe("extended250");
    expect(storage.getItem(KEY)).toBe("extended250");
  });

  it("takes a change made while it was inactive when it gains a listener", () => {
    const { storage, store, seen, follow } = setup({ [KEY]: "all" });
    storage.items.set(KEY, "blind75");
    follow();
    expect(store.value).toBe("blind75");
    expect(seen).toEqual([]);
  });
});

describe("an unreadable stored text", () => {
  const options = {
    key: "quorpel-code:progress",
    initial: "{}",
    encode: (v: string) => v,
    decode: (t: string) => (t.startsWith("{") ? t : undefined),
    unreadableKey: "quorpel-code:progress:unreadable",
  };

  it("is set aside before the first write replaces it, and only then", () => {
    const storage = new TestStorage({ "quorpel-code:progress": "<what the user had>" });
    const store = persistentStore(options, { storage, events: undefined });
    expect(store.get()).toBe("{}");
    expect(storage.getItem(options.unreadableKey)).toBeNull();
    store.set('{"a":1}');
    expect(storage.getItem(options.unreadableKey)).toBe("<what the user had>");
    expect(storage.getItem(options.key)).toBe('{"a":1}');
    store.set('{"a":2}');
    expect(storage.getItem(options.unreadableKey)).toBe("<what the user had>");
  });

  it("never replaces a text kept earlier: each unreadable text gets the next free key, once", () => {
    const storage = new TestStorage({ "quorpel-code:progress": "<first damage>" });
    const store = persistentStore(options, { storage, events: undefined });
    store.set('{"a":1}');
    storage.items.set(options.key, "<second damage>");
    expect(store.keepUnreadable()).toBe(true);
    expect(store.keepUnreadable()).toBe(true);
    store.set('{"a":2}');
    storage.items.set(options.key, "<third damage>");
    store.set('{"a":3}');
    expect(Object.fromEntries([...storage.items].filter(([key]) => key.startsWith(options.unreadableKey)))).toEqual({
      "quorpel-code:progress:unreadable": "<first damage>",
      "quorpel-code:progress:unreadable:2": "<second damage>",
      "quorpel-code:progress:unreadable:3": "<third damage>",
    });
  });

  it("is kept aside on request, and a readable or missing text is not", () => {
    const storage = new TestStorage({ "quorpel-code:progress": "<what the user had>" });
    const store = persistentStore(options, { storage, events: undefined });
    expect(store.keepUnreadable()).toBe(true);
    expect(storage.getItem(options.unreadableKey)).toBe("<what the user had>");
    expect(storage.getItem(options.key)).toBe("<what the user had>");
    storage.items.set(options.key, '{"b":1}');
    expect(store.keepUnreadable()).toBe(false);
    storage.items.delete(options.key);
    expect(store.keepUnreadable()).toBe(false);
    storage.items.set(options.key, "<again>");
    storage.refuse = true;
    expect(() => store.keepUnreadable()).toThrow("quota");
  });

  it("stays where it is when setting it aside is refused", () => {
    const storage = new TestStorage({ "quorpel-code:progress": "<what the user had>" });
    const store = persistentStore(options, { storage, events: undefined });
    storage.refuse = true;
    expect(() => store.set('{"a":1}')).toThrow();
    expect(storage.getItem(options.key)).toBe("<what the user had>");
  });
});
