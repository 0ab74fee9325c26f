// The glass lens's place in a segmented control: the shared style element and the lens's own canvas, both part
// of the server markup. The glass engine loads and starts at the pointer's first contact with the control (it
// draws only for pointer changes), so the page's first work never pays for it; until it draws into the canvas
// (and wherever it cannot), the control shows its plain CSS highlight.
import { useEffect, useLayoutEffect, useRef } from "react";
import type { EarlyPointer, LensHandle } from "./glass/lens.ts";

// Hosts are matched with no specificity so that a utility on the host can still move it.
const GLASS_STYLE =
  "@layer components{:where([data-glass-host]){position:relative;isolation:isolate}}[data-glass-host]{-webkit-tap-highlight-color:transparent}";

export interface LensOverlayProps {
  /** The control's current value; the lens follows its changes. */
  value: string;
}

export function LensOverlay({ value }: LensOverlayProps) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const lens = useRef<LensHandle | null>(null);
  const shown = useRef(value);

  useEffect(() => {
    const element = canvas.current;
    const host = element?.parentElement;
    if (!element || !host) return;
    // Set before any touch: the browser reads it when a touch begins, and a first touch is what starts the lens.
    const touchAction = host.style.touchAction;
    host.style.touchAction = "pan-y";
    let gone = false;
    let loading = false;
    // What the pointer does while the engine loads, handed over so that a press already held still gets its lens.
    const early: EarlyPointer = { down: null, downAt: 0, last: null };
    const onPressMove = (event: PointerEvent) => {
      if (event.pointerId === early.down?.pointerId) early.last = event;
    };
    const onPressEnd = (event: PointerEvent) => {
      if (event.pointerId !== early.down?.pointerId) return;
      early.down = null;
      unlistenWindow();
    };
    const unlistenWindow = () => {
      window.removeEventListener("pointermove", onPressMove);
      window.removeEventListener("pointerup", onPressEnd);
      window.removeEventListener("pointercancel", onPressEnd);
    };
    const unlisten = () => {
      host.removeEventListener("pointerover", onContact);
      host.removeEventListener("pointerdown", onContact);
      unlistenWindow();
    };
    const onContact = (event: PointerEvent) => {
      early.last = event;
      if (event.type === "pointerdown" && event.button === 0 && !early.down) {
        early.down = event;
        early.downAt = performance.now();
        window.addEventListener("pointermove", onPressMove, { passive: true });
        window.addEventListener("pointerup", onPressEnd, { passive: true });
        window.addEventListener("pointercancel", onPressEnd, { passive: true });
      }
      if (loading) return;
      loading = true;
      import("./glass/lens.ts")
        .then(({ startLens }) => {
          if (gone) return;
          unlisten();
          lens.current = startLens(element, early);
          // Without a lens the control pans like any other element.
          if (!lens.current) host.style.touchAction = touchAction;
        })
        // Without the engine the CSS highlight carries the control alone.
        .catch(() => {
          if (gone) return;
          unlisten();
          host.style.touchAction = touchAction;
        });
    };
    host.addEventListener("pointerover", onContact, { passive: true });
    host.addEventListener("pointerdown", onContact, { passive: true });
    return () => {
      gone = true;
      unlisten();
      lens.current?.stop();
      lens.current = null;
      host.style.touchAction = touchAction;
    };
  }, []);

  // Before paint, so a glide's first frame can replace the highlight's jump.
  useLayoutEffect(() => {
    if (shown.current === value) return;
    shown.current = value;
    lens.current?.valueChanged();
  }, [value]);

  return (
    <>
      {/* One copy per page however many controls render it: React hoists and dedupes it by its href. */}
      <style href="liquid-glass" precedence="default">
        {GLASS_STYLE}
      </style>
      <canvas
        ref={canvas}
        aria-hidden="true"
        style={{ position: "absolute", zIndex: 30, maxWidth: "none", pointerEvents: "none", width: 0, height: 0 }}
      />
    </>
  );
}
