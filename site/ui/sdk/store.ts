// One observable state record per instance. Subscribers may name the values they care about per key, so that a
// change of the selected value wakes only the two options it moves between.
export type StateRecord = Record<string, unknown>;

/** Per key, the values of concern; an empty list means changes of that key never concern the subscriber. */
export type Selection<S extends StateRecord> = { [K in keyof S]?: readonly unknown[] };

export type Listener<S extends StateRecord> = (state: S, changed: readonly (keyof S)[]) => void;

export interface Store<S extends StateRecord> {
  get(): S;
  /** Writes the keys whose values differ; returns whether anything changed. */
  set(patch: Partial<S>): boolean;
  subscribe(listener: Listener<S>, selection?: Selection<S>): () => void;
}

const isPlainObject = (v: unknown): v is Record<string, unknown> =>
  typeof v === "object" && v !== null && Object.getPrototypeOf(v) === Object.prototype;

export function sameValue(a: unknown, b: unknown): boolean {
  if (Object.is(a, b)) return true;
  return Array.isArray(a) && Array.isArray(b) && a.length === b.length && a.every((x, i) => Object.is(x, b[i]));
}

/** The values a change touches: old and new; for arrays the differing middle; for objects the differing keys. */
export function affectedValues(before: unknown, after: unknown): unknown[] {
  if (Array.isArray(before) && Array.isArray(after)) {
    let start = 0;
    while (start < before.length && start < after.length && Object.is(before[start], after[start])) start++;
    let endB = before.length;
    let endA = after.length;
    while (endB > start && endA > start && Object.is(before[endB - 1], after[endA - 1])) {
      endB--;
      endA--;
    }
    return [...before.slice(start, endB), ...after.slice(start, endA)];
  }
  if (isPlainObject(before) && isPlainObject(after)) {
    const keys = new Set([...Object.keys(before), ...Object.keys(after)]);
    return [...keys].filter((k) => !Object.is(before[k], after[k]));
  }
  return [before, after];
}

export function createStore<S extends StateRecord>(initial: S): Store<S> {
  let state = initial;
  const subscribers = new Set<{ listener: Listener<S>; selection?: Selection<S> }>();

  function concerned(selection: Selection<S> | undefined, changed: (keyof S)[], before: S): boolean {
    if (!selection) return true;
    if (changed.some((k) => !(k in selection))) return true;
    return changed.some((k) => {
      const wanted = selection[k]!;
      return wanted.length > 0 && affectedValues(before[k], state[k]).some((v) => wanted.includes(v));
    });
  }

  return {
    get: () => state,
    set(patch) {
      const changed = (Object.keys(patch) as (keyof S)[]).filter((k) => !sameValue(state[k], patch[k]));
      if (changed.length === 0) return false;
      const before = state;
      state = { ...state };
      for (const k of changed) state[k] = patch[k] as S[keyof S];
      for (const s of [...subscribers]) if (concerned(s.selection, changed, before)) s.listener(state, changed);
      return true;
    },
    subscribe(listener, selection) {
      const entry = { listener, selection };
      subscribers.add(entry);
      return () => subscribers.delete(entry);
    },
  };
}
