// The glass lens's place in a segmented control: the shared style element and the lens's own canvas, both part
// of the server markup. The glass engine loads after hydration, once the control shows, off the page's first
// work; until it draws into the canvas (and wherever it cannot), the control shows its plain CSS highlight.
import { useEffect, useLayoutEffect, useRef } from "react";
import type { LensHandle } from "./glass/lens.ts";

// Hosts are matched with no specificity so that a utility on the host can still move it.
const GLASS_STYLE =
  "@layer components{:where([data-glass-host]){position:relative;isolation:isolate}}[data-glass-host]{-webkit-tap-highlight-color:transparent}";

const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

export interface LensOverlayProps {
  /** The control's current value; the lens follows its changes. */
  value: string;
}

export function LensOverlay({ value }: LensOverlayProps) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const lens = useRef<LensHandle | null>(null);
  const shown = useRef(value);

  useEffect(() => {
    const host = canvas.current?.parentElement;
    if (!host) return;
    let gone = false;
    // The engine comes once the control has a box: a control that the layout hides (the workspace's switch on a
    // wide window) costs the page no WebGL context until it shows. Size reports come after layout, so this
    // check forces none.
    const watch = new ResizeObserver(() => {
      if (host.getClientRects().length === 0) return;
      watch.disconnect();
      import("./glass/lens.ts")
        .then(async ({ beginGlassRenderer, getGlassRenderer, startLens }) => {
          // The renderer's context, its program and the lens are each a good slice of work: in tasks of their
          // own, none holds the page up for long, and the GPU builds the program in between.
          beginGlassRenderer();
          await nextTask();
          getGlassRenderer();
          await nextTask();
          if (!gone && canvas.current) lens.current = startLens(canvas.current);
        })
        // Without the engine the CSS highlight carries the control alone.
        .catch(() => {});
    });
    watch.observe(host);
    return () => {
      gone = true;
      watch.disconnect();
      lens.current?.stop();
      lens.current = null;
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
