// An observable value tied to one local-storage key: read once when the page loads, written whole on every
// set, and kept in step with other windows of the same origin while anything listens to it.
import { atom, onMount, type WritableAtom } from "nanostores";

/** The part of local storage a store uses. */
export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

/** Where a store lives: its storage and the window whose "storage" and "pageshow" events it follows. */
export interface StoreHome {
  readonly storage: KeyValueStorage;
  readonly events: Pick<EventTarget, "addEventListener" | "removeEventListener"> | undefined;
}

export interface PersistentOptions<T> {
  readonly key: string;
  readonly initial: T;
  readonly encode: (value: T) => string;
  /** The reading rule; undefined for a text it cannot read, which reads as `initial`. */
  readonly decode: (text: string) => T | undefined;
  /**
   * Where an unreadable text is kept before the first write would replace it: this key, or the first of
   * `<key>:2`, `<key>:3`, ... that is free, so that no text kept earlier is ever overwritten.
   */
  readonly unreadableKey?: string;
}

export interface PersistentStore<T> extends WritableAtom<T> {
  /**
   * Keeps the key's text aside now, if the reading rule refuses it; true when there was such a text. A write
   * that the storage refuses is raised.
   */
  keepUnreadable(): boolean;
}

function memoryStorage(): KeyValueStorage {
  const items = new Map<string, string>();
  return { getItem: (key) => items.get(key) ?? null, setItem: (key, value) => void items.set(key, value) };
}

/** The page's local storage, or storage in memory for the life of the page when there is none to use. */
export function browserHome(): StoreHome {
  const events = typeof window === "undefined" ? undefined : window;
  try {
    const storage = globalThis.localStorage;
    // Reading can throw where access is refused, although the object exists.
    storage.getItem("quorpel-code:probe");
    return { storage, events };
  } catch {
    return { storage: memoryStorage(), events };
  }
}

/** Writes the text under the first free key of the row, unless one of them already holds it. */
function setAside(storage: KeyValueStorage, firstKey: string, text: string): void {
  for (let n = 1; ; n++) {
    const key = n === 1 ? firstKey : `${firstKey}:${n}`;
    const kept = storage.getItem(key);
    if (kept === text) return;
    if (kept === null) {
      storage.setItem(key, text);
      return;
    }
  }
}

export function persistentStore<T>(options: PersistentOptions<T>, home: StoreHome = browserHome()): PersistentStore<T> {
  const { key, initial, encode, decode, unreadableKey } = options;
  const { storage, events } = home;
  const read = (text: string | null): T => (text === null ? initial : (decode(text) ?? initial));

  // The text this store last read from or wrote to its key; null while the key was absent.
  let lastText = storage.getItem(key);
  const store = atom<T>(read(lastText)) as PersistentStore<T>;
  const change = store.set.bind(store);

  /** The key's current text when the reading rule refuses it and it is to be kept. */
  const unreadable = (): string | null => {
    if (unreadableKey === undefined) return null;
    const current = storage.getItem(key);
    return current !== null && decode(current) === undefined ? current : null;
  };

  store.keepUnreadable = () => {
    const current = unreadable();
    if (current === null) return false;
    setAside(storage, unreadableKey!, current);
    return true;
  };

  store.set = (value: T) => {
    const text = encode(value);
    const current = unreadable();
    if (current !== null && current !== text) setAside(storage, unreadableKey!, current);
    // A refused write throws here, before the value changes.
    storage.setItem(key, text);
    lastText = text;
    change(value);
  };

  const refresh = () => {
    const text = storage.getItem(key);
    if (text !== lastText) store.set(read(text));
  };

  const onStorage = (event: Event) => {
    const { key: changed, newValue, storageArea } = event as StorageEvent;
    // Session storage raises the same event; only our own storage concerns us.
    if (storageArea != null && storageArea !== storage) return;
    if (changed === key) change(read(newValue));
    else if (storage.getItem(key) === null) change(initial);
  };

  onMount(store, () => {
    refresh();
    events?.addEventListener("storage", onStorage);
    events?.addEventListener("pageshow", refresh);
    return () => {
      events?.removeEventListener("storage", onStorage);
      events?.removeEventListener("pageshow", refresh);
    };
  });

  return store;
}
