// The segmented-control primitive: a radio group with no look of its own. It owns the single tab stop, the
// keyboard model, the roles and states and one hidden radio input per option; the caller owns value and looks.
import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useId,
  useLayoutEffect,
  useMemo,
  useReducer,
  useRef,
  type ComponentProps,
  type KeyboardEvent,
  type MouseEvent,
  type ReactNode,
} from "react";
import { chooseStop, keyIntent, stepIndex } from "./keyboard.ts";
import { mergeProps, toReactProps, withoutCallerOwned, type Props } from "./props.ts";
import { createStore, sameValue, type Store } from "./store.ts";

const NAME = "segmented-control";

export type ChangeReason = "item-press" | "list-navigation";
export interface ChangeDetails {
  reason: ChangeReason;
  event: Event;
}

export interface SegmentedControlOptions {
  /** The selected value; the group is controlled and changes only when the caller passes a new one. */
  value?: string | null;
  onValueChange?: (value: string, details: ChangeDetails) => void;
  /** Name of every hidden radio input. */
  name?: string;
}

interface GroupState extends Record<string, unknown> {
  value: string | null;
  initial: string | null;
  stop: string | null;
  name: string | undefined;
  orientation: "horizontal";
  exiting: string[];
}

type Attrs = Record<string, string | undefined>;

const INPUT_STYLE =
  "position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;overflow:hidden;clip-path:inset(50%);white-space:nowrap;opacity:0;pointer-events:none";

const DISABLED = ":disabled, [aria-disabled=\"true\"], [data-disabled]";

function misplaced(slot: string): Error {
  return new Error(`The ${NAME} ${slot} part must be used inside its root.`);
}

class GroupInstance {
  readonly store: Store<GroupState>;
  options: SegmentedControlOptions;
  /** The state this render pass shows, before the layout effect writes it. */
  pending: GroupState | null = null;
  /** With value null and no stop yet, the first option rendered is the tab stop. */
  firstRendered: string | null = null;
  private readonly items = new Map<string, HTMLElement>();
  private reporting: string | null = null;
  private rovingQueued = false;

  constructor(
    readonly id: string,
    options: SegmentedControlOptions,
  ) {
    this.options = options;
    const value = options.value ?? null;
    this.store = createStore<GroupState>({ value, initial: value, stop: null, name: options.name, orientation: "horizontal", exiting: [] });
    this.store.subscribe((_, changed) => {
      if (!changed.includes("stop")) this.queueRoving();
    });
  }

  view(): GroupState {
    return this.pending ?? this.store.get();
  }

  /** The state keys that follow the options, with the tab stop moving to a newly selected bound option. */
  patchFor(options: SegmentedControlOptions): Partial<GroupState> {
    const value = options.value ?? null;
    const patch: Partial<GroupState> = { value, name: options.name };
    if (value !== null && this.items.has(value)) patch.stop = value;
    return patch;
  }

  preview(options: SegmentedControlOptions): GroupState | null {
    const state = this.store.get();
    const patch = this.patchFor(options);
    const changes = (Object.keys(patch) as (keyof GroupState)[]).some((k) => !sameValue(state[k], patch[k]));
    return changes ? { ...state, ...patch } : null;
  }

  applyOptions(options: SegmentedControlOptions) {
    this.options = options;
    this.store.set(this.patchFor(options));
    this.pending = null;
    this.flushRoving();
  }

  /** Reports a selection; false when it is the current value or already being reported. */
  setValue(value: string, details: ChangeDetails): boolean {
    if (this.reporting === value || this.store.get().value === value) return false;
    this.reporting = value;
    try {
      this.options.onValueChange?.(value, details);
    } finally {
      this.reporting = null;
    }
    return true;
  }

  check(key: string, details: ChangeDetails): boolean {
    return this.setValue(key, details);
  }

  focus() {
    const { stop } = this.store.get();
    const target = (stop !== null ? this.items.get(stop) : undefined) ?? this.ordered()[0]?.[1];
    target?.focus();
  }

  bind(key: string, element: HTMLElement) {
    this.items.set(key, element);
    this.queueRoving();
  }

  unbind(key: string, element: HTMLElement) {
    if (this.items.get(key) !== element) return;
    this.items.delete(key);
    this.queueRoving();
  }

  /** Bound options in the document, in document order. */
  ordered(): [string, HTMLElement][] {
    return [...this.items]
      .filter(([, el]) => el.isConnected)
      .sort(([, a], [, b]) => (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
  }

  private queueRoving() {
    if (this.rovingQueued) return;
    this.rovingQueued = true;
    queueMicrotask(() => this.flushRoving());
  }

  private flushRoving() {
    if (!this.rovingQueued) return;
    this.rovingQueued = false;
    const { value } = this.store.get();
    const stop = chooseStop(
      this.ordered().map(([key, el]) => ({ key, selected: key === value, enabled: !el.matches(DISABLED), focusable: true })),
    );
    if (stop !== undefined) this.store.set({ stop });
  }
}

const GroupContext = createContext<GroupInstance | null>(null);

function useGroup(slot: string): GroupInstance {
  const group = useContext(GroupContext);
  if (!group) throw misplaced(slot);
  return group;
}

function rootAttrs(state: GroupState): Attrs {
  return { "data-slot": NAME, role: "radiogroup", "aria-orientation": state.orientation, "data-orientation": state.orientation };
}

function itemAttrs(state: GroupState, key: string, group: GroupInstance): Attrs {
  const selected = state.value === key;
  let tabStop: boolean;
  if (state.stop !== null) tabStop = state.stop === key;
  else if (state.value !== null) tabStop = selected;
  else tabStop = (group.firstRendered ??= key) === key;
  return {
    "data-slot": `${NAME}-item`,
    role: "radio",
    type: "button",
    "aria-checked": selected ? "true" : "false",
    tabindex: tabStop ? "0" : "-1",
    "data-checked": selected ? "" : undefined,
    "data-unchecked": selected ? undefined : "",
  };
}

function inputAttrs(state: GroupState, value: string): Attrs {
  return {
    "data-slot": `${NAME}-input`,
    type: "radio",
    value,
    "aria-hidden": "true",
    tabindex: "-1",
    style: INPUT_STYLE,
    name: state.name,
    checked: value === state.initial ? "" : undefined,
  };
}

function sameAttrs(a: Attrs, b: Attrs): boolean {
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  return [...keys].every((k) => a[k] === b[k]);
}

/** Slot attributes win over the caller's, except the accessible texts the caller gives. */
function elementProps(handlers: Props, caller: Props, attrs: Attrs, extra: Props): Props {
  return mergeProps(handlers, caller, toReactProps(withoutCallerOwned(attrs, caller)), extra);
}

export type SegmentedControlProps = SegmentedControlOptions & Omit<ComponentProps<"div">, "defaultValue" | "onChange"> & { children?: ReactNode };

export function SegmentedControl({ value, onValueChange, name, children, id, ...rest }: SegmentedControlProps) {
  const reactId = useId();
  const options: SegmentedControlOptions = { value, onValueChange, name };
  const groupRef = useRef<GroupInstance | null>(null);
  const group = (groupRef.current ??= new GroupInstance(`ui-sdk-${reactId}`, options));
  group.pending = group.preview(options);
  group.firstRendered = null;
  useLayoutEffect(() => group.applyOptions(options));

  const handlers = {
    onClick(event: MouseEvent<HTMLDivElement>) {
      if (event.defaultPrevented) return;
      // The padding or a gap between options: focus goes to the option that holds the tab stop.
      if (event.target === event.currentTarget) group.focus();
    },
  };
  const props = elementProps(handlers, rest as Props, rootAttrs(group.view()), { id });
  return (
    <GroupContext.Provider value={group}>
      <div {...props}>{children}</div>
    </GroupContext.Provider>
  );
}

/** Re-renders the part only when the attributes it would render now differ from those it last rendered. */
function usePartAttrs(group: GroupInstance, compute: (state: GroupState) => Attrs, selection?: Record<string, unknown[]>): Attrs {
  const [, rerender] = useReducer((n: number) => n + 1, 0);
  const attrs = compute(group.view());
  const rendered = useRef(attrs);
  useLayoutEffect(() => {
    rendered.current = attrs;
  });
  // The computation depends only on the part's key, and the parts are keyed by it.
  useEffect(() => {
    const check = (state: GroupState) => {
      if (!sameAttrs(compute(state), rendered.current)) rerender();
    };
    const stop = group.store.subscribe(check, selection);
    // The first tab stop may have been chosen between this part's render and its subscription.
    check(group.store.get());
    return stop;
  }, [group]);
  return attrs;
}

export type SegmentedControlItemProps = Omit<ComponentProps<"button">, "value"> & { value: string };

export function SegmentedControlItem({ value: key, children, id, ref: callerRef, ...rest }: SegmentedControlItemProps) {
  const group = useGroup("item");
  const attrs = usePartAttrs(group, (state) => itemAttrs(state, key, group), { value: [key, null], stop: [key, null], exiting: [] });
  const bound = useRef<HTMLButtonElement | null>(null);

  const bindRef = useCallback((element: HTMLButtonElement | null) => {
    if (element) {
      bound.current = element;
      group.bind(key, element);
      return;
    }
    const last = bound.current;
    // React may detach and attach again within one commit; unbind only if it did not come back.
    queueMicrotask(() => {
      if (last && bound.current === last && !last.isConnected) {
        bound.current = null;
        group.unbind(key, last);
      }
    });
  }, [group, key]);
  const ref = useMemo(() => (callerRef ? (mergeProps({ ref: callerRef }, { ref: bindRef }).ref as typeof bindRef) : bindRef), [callerRef, bindRef]);
  useEffect(
    () => () => {
      if (bound.current) group.unbind(key, bound.current);
    },
    [group, key],
  );

  const handlers = {
    onClick(event: MouseEvent<HTMLButtonElement>) {
      if (event.defaultPrevented) return;
      event.preventDefault();
      group.check(key, { reason: "item-press", event: event.nativeEvent });
    },
    onKeyDown(event: KeyboardEvent<HTMLButtonElement>) {
      if (event.defaultPrevented || event.nativeEvent.isComposing) return;
      const element = event.currentTarget;
      const intent = keyIntent(event, getComputedStyle(element).direction === "rtl");
      if (intent.kind === "none") return;
      event.preventDefault();
      if (intent.kind === "prevent") return;
      const options = group.ordered().filter(([, el]) => !el.matches(DISABLED));
      const index = options.findIndex(([k]) => k === key);
      if (index < 0) return;
      const [targetKey, target] = options[stepIndex(index, intent.step, options.length)];
      if (target !== element) target.focus();
      if (targetKey !== key) group.setValue(targetKey, { reason: "list-navigation", event: event.nativeEvent });
    },
  };
  const props = elementProps(handlers, rest as Props, attrs, { id, ref });
  return (
    <>
      <button {...props}>{children}</button>
      <SegmentedControlInput value={key} />
    </>
  );
}

export function SegmentedControlInput({ value, ...rest }: Omit<ComponentProps<"input">, "value"> & { value: string }) {
  const group = useGroup("input");
  const attrs = usePartAttrs(group, (state) => inputAttrs(state, value));
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => {
    const sync = () => {
      if (!input.current) return;
      input.current.checked = group.store.get().value === value;
      input.current.indeterminate = false;
    };
    sync();
    return group.store.subscribe(sync);
  }, [group, value]);
  const handlers = {
    // The inputs are out of the tab order; should one get focus anyway, hand it to the group's tab stop.
    onFocus() {
      group.focus();
    },
  };
  return <input {...elementProps(handlers, rest as Props, attrs, { ref: input })} />;
}
