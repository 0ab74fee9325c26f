// How a part's element props come together: the slot's handlers, the caller's props, then the slot's attributes,
// written as DOM attribute records and converted to React's names.
import type { CSSProperties, Ref, RefCallback, SyntheticEvent } from "react";

export type Props = Record<string, unknown>;

const isHandler = (name: string, value: unknown) => /^on[A-Z]/.test(name) && typeof value === "function";

function assignRef<T>(ref: Ref<T> | undefined, node: T | null) {
  if (typeof ref === "function") ref(node);
  else if (ref) (ref as { current: T | null }).current = node;
}

function combineRefs<T>(a: Ref<T>, b: Ref<T>): RefCallback<T> {
  return (node) => {
    assignRef(a, node);
    assignRef(b, node);
  };
}

/**
 * Later records win, except: class names join, styles merge key by key, refs combine, and two handlers of one
 * event chain: the later runs first, the earlier after it unless the event's default was prevented.
 */
export function mergeProps(...records: (Props | undefined)[]): Props {
  const out: Props = {};
  for (const record of records) {
    if (!record) continue;
    for (const [name, value] of Object.entries(record)) {
      if (value === undefined) continue;
      const earlier = out[name];
      if (name === "className" && typeof earlier === "string" && earlier !== "") out[name] = value === "" ? earlier : `${earlier} ${value}`;
      else if (name === "style" && earlier) out[name] = { ...(earlier as CSSProperties), ...(value as CSSProperties) };
      else if (name === "ref" && earlier) out[name] = combineRefs(earlier as Ref<unknown>, value as Ref<unknown>);
      else if (isHandler(name, value) && typeof earlier === "function") {
        const first = value as (event: SyntheticEvent) => void;
        const then = earlier as (event: SyntheticEvent) => void;
        out[name] = (event: SyntheticEvent) => {
          first(event);
          if (!event?.defaultPrevented) then(event);
        };
      } else out[name] = value;
    }
  }
  return out;
}

const REACT_NAMES: Record<string, string> = {
  class: "className",
  for: "htmlFor",
  tabindex: "tabIndex",
  readonly: "readOnly",
  autocomplete: "autoComplete",
  autocapitalize: "autoCapitalize",
  autocorrect: "autoCorrect",
  spellcheck: "spellCheck",
  inputmode: "inputMode",
  enterkeyhint: "enterKeyHint",
  maxlength: "maxLength",
  minlength: "minLength",
  contenteditable: "contentEditable",
};

const FLAGS = new Set(["hidden", "disabled", "readonly", "required", "inert", "checked", "multiple"]);

const STYLE_CACHE_LIMIT = 500;
const styleCache = new Map<string, CSSProperties>();

export function parseStyle(text: string): CSSProperties {
  const cached = styleCache.get(text);
  if (cached) return cached;
  const style: Record<string, string> = {};
  for (const declaration of text.split(";")) {
    const colon = declaration.indexOf(":");
    if (colon < 0) continue;
    const property = declaration.slice(0, colon).trim();
    if (property === "") continue;
    const key = property.startsWith("--") ? property : property.replace(/-([a-z])/g, (_, c: string) => c.toUpperCase());
    style[key] = declaration.slice(colon + 1).trim();
  }
  if (styleCache.size >= STYLE_CACHE_LIMIT) styleCache.clear();
  styleCache.set(text, style);
  return style;
}

/** A DOM attribute record as React props; "checked" is the default state, never a controlled one. */
export function toReactProps(attrs: Record<string, string | undefined>): Props {
  const out: Props = {};
  for (const [name, value] of Object.entries(attrs)) {
    if (value === undefined) continue;
    if (name === "checked") out.defaultChecked = true;
    else if (name === "style") out.style = parseStyle(value);
    else out[REACT_NAMES[name] ?? name] = FLAGS.has(name) ? true : value;
  }
  return out;
}

/** Accessible texts the caller gives beat the slot's own. */
export const CALLER_OWNED = [
  "aria-label",
  "aria-labelledby",
  "aria-description",
  "title",
  "autocomplete",
  "autocapitalize",
  "autocorrect",
  "spellcheck",
  "inputmode",
  "enterkeyhint",
] as const;

export function withoutCallerOwned(attrs: Record<string, string | undefined>, caller: Props): Record<string, string | undefined> {
  const out = { ...attrs };
  for (const name of CALLER_OWNED) if (caller[name] !== undefined || caller[REACT_NAMES[name] ?? name] !== undefined) delete out[name];
  return out;
}
