// The glass lens's place in a segmented control: the shared style element and the lens's own canvas, both part
// of the server markup. Until the lens draws into the canvas, the control shows its plain CSS highlight.

// Hosts are matched with no specificity so that a utility on the host can still move it.
const GLASS_STYLE =
  "@layer components{:where([data-glass-host]){position:relative;isolation:isolate}}[data-glass-host]{-webkit-tap-highlight-color:transparent}";

export interface LensOverlayProps {
  /** The control's current value; the lens follows its changes. */
  value: string;
}

export function LensOverlay(_: LensOverlayProps) {
  return (
    <>
      {/* One copy per page however many controls render it: React hoists and dedupes it by its href. */}
      <style href="liquid-glass" precedence="default">
        {GLASS_STYLE}
      </style>
      <canvas
        aria-hidden="true"
        style={{ position: "absolute", zIndex: 30, maxWidth: "none", pointerEvents: "none", width: 0, height: 0 }}
      />
    </>
  );
}
