// The segmented control's keyboard model and tab stop, as pure functions of what the handlers see.

export interface KeyPress {
  key: string;
  altKey: boolean;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
}

/** What a key press on an option does: nothing, only prevent the default (Enter), or move by one option. */
export type KeyIntent = { kind: "none" } | { kind: "prevent" } | { kind: "move"; step: 1 | -1 };

const NONE: KeyIntent = { kind: "none" };

export function keyIntent(press: KeyPress, rightToLeft: boolean): KeyIntent {
  if (press.altKey || press.ctrlKey || press.metaKey) return NONE;
  // Enter must not activate the button: selection follows arrows, Space and clicks only.
  if (press.key === "Enter") return { kind: "prevent" };
  if (press.shiftKey) return NONE;
  switch (press.key) {
    case "ArrowRight":
      return { kind: "move", step: rightToLeft ? -1 : 1 };
    case "ArrowLeft":
      return { kind: "move", step: rightToLeft ? 1 : -1 };
    case "ArrowDown":
      return { kind: "move", step: 1 };
    case "ArrowUp":
      return { kind: "move", step: -1 };
    default:
      return NONE;
  }
}

/** The option `step` away, wrapping at both ends. */
export function stepIndex(index: number, step: number, count: number): number {
  return (((index + step) % count) + count) % count;
}

export interface StopCandidate {
  key: string;
  enabled: boolean;
  selected: boolean;
  focusable: boolean;
}

/** The tab stop among bound options in document order; undefined leaves the current one. */
export function chooseStop(options: readonly StopCandidate[]): string | undefined {
  return (
    options.find((o) => o.enabled && o.selected) ??
    options.find((o) => o.enabled) ??
    options.find((o) => o.focusable)
  )?.key;
}
