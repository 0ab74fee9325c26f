// Reading computed CSS for the backdrop painters: colours, lists, lengths and positions, background layers and
// gradients, stacking order and clip shapes. Pure functions of the computed texts, so they test without a page.

export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** Whether a computed colour paints anything at all. */
export function isVisibleColor(text: string | null | undefined): boolean {
  if (!text) return false;
  const t = text.trim().toLowerCase();
  if (t === "" || t === "transparent") return false;
  if (t.startsWith("rgba(")) {
    const args = t.slice(5, -1).split(",");
    if (args.length === 4 && Number(args[3].trim()) === 0) return false;
  }
  return !/\/\s*0\s*\)$/.test(t);
}

/** Cuts a text at commas or blanks outside parentheses; parts trimmed, empty ones dropped. */
export function splitList(text: string, separator: "," | " "): string[] {
  const parts: string[] = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c === "(") depth += 1;
    else if (c === ")") depth = Math.max(0, depth - 1);
    else if (depth === 0 && (separator === "," ? c === "," : c === " " || c === "\t" || c === "\n")) {
      parts.push(text.slice(start, i));
      start = i + 1;
    }
  }
  parts.push(text.slice(start));
  return parts.map((p) => p.trim()).filter((p) => p !== "");
}

/** A percentage is that share of the size; anything else is its leading number, or 0. */
export function lengthAgainst(text: string, size: number): number {
  const t = text.trim();
  const n = parseFloat(t);
  if (Number.isNaN(n)) return 0;
  return t.endsWith("%") ? (size * n) / 100 : n;
}

const CALC = /^calc\(\s*(-?[\d.]+(?:e[+-]?\d+)?)%\s*([+-])\s*(-?[\d.]+(?:e[+-]?\d+)?)px\s*\)$/i;

/** One coordinate of a position against the free size along its axis. */
export function positionCoord(text: string | undefined, free: number): number {
  if (text === undefined) return free / 2;
  const t = text.trim().toLowerCase();
  const calc = CALC.exec(t);
  if (calc) {
    const base = (free * Number(calc[1])) / 100;
    return calc[2] === "+" ? base + Number(calc[3]) : base - Number(calc[3]);
  }
  if (/^-?[\d.]/.test(t)) return lengthAgainst(t, free);
  if (t === "left" || t === "top") return 0;
  if (t === "right" || t === "bottom") return free;
  return free / 2;
}

/** A position text (background, object or gradient) against the free width and height: [x, y]. */
export function positionAgainst(text: string, freeW: number, freeH: number): [number, number] {
  const parts = splitList(text, " ").map((p) => p.toLowerCase());
  if (parts.length === 4) {
    const x = lengthAgainst(parts[1], freeW);
    const y = lengthAgainst(parts[3], freeH);
    return [parts[0] === "right" ? freeW - x : x, parts[2] === "bottom" ? freeH - y : y];
  }
  let [first, second] = parts;
  if (first === "top" || first === "bottom" || second === "left" || second === "right") [first, second] = [second, first];
  return [positionCoord(first, freeW), positionCoord(second, freeH)];
}

/** The top-left corner radius of a box, at most half of either side. */
export function cornerRadius(text: string, w: number, h: number): number {
  const first = splitList(text, " ")[0] ?? "0";
  return Math.max(0, Math.min(lengthAgainst(first, Math.min(w, h)), w / 2, h / 2));
}

/** The blur of a backdrop filter in px, 0 when it has none. */
export function blurOf(filter: string | undefined): number {
  const m = /blur\(\s*([\d.]+)px\s*\)/.exec(filter ?? "");
  return m ? Number(m[1]) : 0;
}

// --- Background layers and gradients ------------------------------------------------------------------------

export interface ColorStop {
  color: string;
  /** Percent, or px when `px` is set; null when the stop gives no position. */
  pos: number | null;
  px: boolean;
}

export type Corner = "" | "tl" | "tr" | "bl" | "br";

export type Layer =
  | { kind: "url"; src: string }
  | { kind: "linear"; repeating: boolean; stops: ColorStop[]; angle: number; corner: Corner }
  | {
      kind: "radial";
      repeating: boolean;
      stops: ColorStop[];
      circle: boolean;
      extent: "closest-side" | "closest-corner" | "farthest-side" | "farthest-corner";
      size: string[];
      at: string;
    };

const LENGTH = /^-?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?(?:px|%)$/i;
const ANGLE = /^(-?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?)(deg|grad|rad|turn)$/i;
const INTERPOLATION = /\bin\s+[a-z0-9-]+(?:\s+[a-z]+\s+hue)?/i;
const SIDES: Record<string, number> = { top: 0, right: Math.PI / 2, bottom: Math.PI, left: (3 * Math.PI) / 2 };
const ANGLE_UNITS: Record<string, number> = { deg: Math.PI / 180, grad: Math.PI / 200, rad: 1, turn: 2 * Math.PI };

const isLength = (t: string) => LENGTH.test(t);

/** The url or gradient layers of a computed background-image, first on top; unknown forms are left out. */
export function parseLayers(backgroundImage: string, color: string): Layer[] {
  const layers: Layer[] = [];
  for (const item of splitList(backgroundImage, ",")) {
    const url = /^url\(\s*(?:"([^"]*)"|'([^']*)'|([^)'"]*?))\s*\)$/i.exec(item);
    if (url) {
      layers.push({ kind: "url", src: url[1] ?? url[2] ?? url[3] });
      continue;
    }
    const gradient = parseGradient(item, color);
    if (gradient) layers.push(gradient);
  }
  return layers;
}

/** A linear or radial gradient (optionally repeating); null when it is neither or has fewer than two stops. */
export function parseGradient(text: string, color: string): Layer | null {
  const m = /^(repeating-)?(linear|radial)-gradient\(([\s\S]*)\)$/i.exec(text.trim());
  if (!m) return null;
  const repeating = m[1] !== undefined;
  const args = splitList(m[3], ",");
  if (args.length === 0) return null;
  let first: string | null = args[0];
  const cleaned = first.replace(INTERPOLATION, "").trim();
  if (cleaned !== first.trim()) first = cleaned === "" ? null : cleaned;
  const rest = args.slice(1);
  const lower = first?.toLowerCase() ?? "";

  if (m[2].toLowerCase() === "linear") {
    let angle = Math.PI;
    let corner: Corner = "";
    let isStop = first !== null;
    const angleMatch = ANGLE.exec(lower);
    if (lower.startsWith("to ")) {
      isStop = false;
      const words = lower.slice(3).trim().split(/\s+/);
      if (words.length === 1 && words[0] in SIDES) angle = SIDES[words[0]];
      else if (words.length === 2) {
        const vertical = words.find((w) => w === "top" || w === "bottom");
        const horizontal = words.find((w) => w === "left" || w === "right");
        if (vertical && horizontal) corner = (vertical[0] + horizontal[0]) as Corner;
      }
    } else if (angleMatch) {
      isStop = false;
      angle = Number(angleMatch[1]) * ANGLE_UNITS[angleMatch[2].toLowerCase()];
    }
    const stops = parseStops(isStop && first !== null ? [first, ...rest] : rest, color);
    return stops.length < 2 ? null : { kind: "linear", repeating, stops, angle, corner };
  }

  let circle = false;
  let extent: "closest-side" | "closest-corner" | "farthest-side" | "farthest-corner" = "farthest-corner";
  let size: string[] = [];
  let at = "center";
  const describesShape =
    first !== null && (/^(circle|ellipse|closest-|farthest-|at\s)/.test(lower) || isLength(splitList(lower, " ")[0] ?? ""));
  if (describesShape && first !== null) {
    const cut = /(?:^|\s)at(?:\s|$)/.exec(first);
    const shapePart = cut ? first.slice(0, cut.index) : first;
    if (cut) at = first.slice(cut.index + cut[0].length).trim() || "center";
    const words = splitList(shapePart, " ");
    size = words.filter(isLength);
    circle = words.some((w) => w.toLowerCase() === "circle") || size.length === 1;
    const keyword = words.find((w) => /^(closest|farthest)-(side|corner)$/i.test(w));
    if (keyword) extent = keyword.toLowerCase() as typeof extent;
  }
  const stops = parseStops(describesShape || first === null ? rest : [first, ...rest], color);
  return stops.length < 2 ? null : { kind: "radial", repeating, stops, circle, extent, size, at };
}

function parseStops(args: string[], color: string): ColorStop[] {
  const stops: ColorStop[] = [];
  for (const arg of args) {
    const parts = splitList(arg, " ");
    let n = parts.length;
    while (n > 0 && isLength(parts[n - 1])) n -= 1;
    // only positions: an interpolation hint
    if (n === 0) continue;
    const text = parts.slice(0, n).join(" ").replace(/currentcolor/gi, color);
    const positions = parts.slice(n);
    if (positions.length === 0) stops.push({ color: text, pos: null, px: false });
    for (const p of positions) stops.push({ color: text, pos: parseFloat(p), px: !p.endsWith("%") });
  }
  return stops;
}

/** The same colour with alpha 0, where the text's form allows it. */
export function transparentOf(color: string): string {
  const t = color.trim();
  const fn = /^([a-z-]+)\(([\s\S]*)\)$/i.exec(t);
  if (!fn) return t;
  const name = fn[1].toLowerCase();
  if (name === "rgb" || name === "rgba") {
    const channels = fn[2].split(/[\s,/]+/).filter((c) => c !== "");
    return `rgba(${channels.slice(0, 3).join(", ")}, 0)`;
  }
  const slash = fn[2].lastIndexOf("/");
  const body = (slash >= 0 ? fn[2].slice(0, slash) : fn[2]).trim();
  return `${fn[1]}(${body} / 0)`;
}

export interface ResolvedStops {
  /** Where offset 0 and offset 1 lie, as fractions of the gradient line. */
  start: number;
  end: number;
  stops: { offset: number; color: string }[];
}

/**
 * Stop positions as offsets over the gradient line of `length` px; `coverage` is how much of the line a repeating
 * pattern must fill (1 for linear). Null when the gradient cannot be drawn.
 */
export function resolveStops(stops: readonly ColorStop[], length: number, repeating: boolean, coverage = 1): ResolvedStops | null {
  const n = stops.length;
  if (n < 2) return null;
  const len = Math.max(length, 1e-6);
  const pos: (number | null)[] = stops.map((s) => (s.pos === null ? null : s.px ? s.pos / len : s.pos / 100));
  if (pos[0] === null) pos[0] = 0;
  if (pos[n - 1] === null) pos[n - 1] = 1;
  for (let i = 1; i < n; i++) {
    if (pos[i] !== null) continue;
    let j = i;
    while (pos[j] === null) j += 1;
    const a = pos[i - 1]!;
    const b = pos[j]!;
    for (let k = i; k < j; k++) pos[k] = a + ((b - a) * (k - i + 1)) / (j - i + 1);
    i = j;
  }
  const at = pos as number[];
  for (let i = 1; i < n; i++) at[i] = Math.max(at[i], at[i - 1]);

  // A clear stop takes its neighbours' colours at alpha 0, so the fade has no grey band.
  let list: { pos: number; color: string }[] = [];
  for (let i = 0; i < n; i++) {
    const color = stops[i].color;
    if (isVisibleColor(color)) {
      list.push({ pos: at[i], color });
      continue;
    }
    const before = i > 0 && isVisibleColor(stops[i - 1].color);
    const after = i < n - 1 && isVisibleColor(stops[i + 1].color);
    if (!before && !after) list.push({ pos: at[i], color });
    if (before) list.push({ pos: at[i], color: transparentOf(stops[i - 1].color) });
    if (after) list.push({ pos: at[i], color: transparentOf(stops[i + 1].color) });
  }

  let first = list[0].pos;
  let last = list[list.length - 1].pos;
  const span = last - first;
  if (repeating && span > 1e-4) {
    const k0 = Math.floor(-first / span);
    const copies = Math.ceil((coverage - first) / span) - k0;
    if (copies > 200) return null;
    const repeated: typeof list = [];
    for (let k = k0; k < k0 + copies; k++) for (const s of list) repeated.push({ pos: s.pos + k * span, color: s.color });
    list = repeated;
    first = list[0].pos;
    last = list[list.length - 1].pos;
  }
  const width = Math.max(last - first, 0.02 / len);
  return {
    start: first,
    end: first + width,
    stops: list.map((s) => ({ offset: Math.max(0, Math.min(1, (s.pos - first) / width)), color: s.color })),
  };
}

/** The gradient line of a linear gradient in a w × h tile: its angle (corners resolved), length and direction. */
export function linearLine(angle: number, corner: Corner, w: number, h: number) {
  let a = angle;
  if (corner !== "") {
    const e = Math.atan2(h, w);
    a = { tr: e, br: Math.PI - e, bl: Math.PI + e, tl: -e }[corner];
  }
  const dx = Math.sin(a);
  const dy = -Math.cos(a);
  return { angle: a, length: Math.abs(w * dx) + Math.abs(h * dy), dx, dy };
}

/** Centre and radii of a radial gradient in a w × h tile, and the share of rx its stops must cover; null below 0.01 px. */
export function radialShape(layer: Extract<Layer, { kind: "radial" }>, w: number, h: number) {
  const [cx, cy] = positionAgainst(layer.at, w, h);
  const dx = [Math.abs(cx), Math.abs(w - cx)];
  const dy = [Math.abs(cy), Math.abs(h - cy)];
  const pick = layer.extent.startsWith("closest") ? Math.min : Math.max;
  const corner = layer.extent.endsWith("corner");
  let rx: number;
  let ry: number;
  if (layer.size.length > 0) {
    rx = lengthAgainst(layer.size[0], w);
    ry = layer.size.length > 1 ? lengthAgainst(layer.size[1], h) : rx;
  } else if (layer.circle) {
    const px = pick(dx[0], dx[1]);
    const py = pick(dy[0], dy[1]);
    rx = ry = corner ? Math.hypot(px, py) : pick(px, py);
  } else {
    rx = pick(dx[0], dx[1]);
    ry = pick(dy[0], dy[1]);
    if (corner) {
      rx *= Math.SQRT2;
      ry *= Math.SQRT2;
    }
  }
  if (!(rx >= 0.01) || !(ry >= 0.01)) return null;
  return { cx, cy, rx, ry, coverage: Math.hypot(Math.max(dx[0], dx[1]) / rx, Math.max(dy[0], dy[1]) / ry) };
}

/** The drawn size of one background layer: its starting size (natural, or the box for a gradient) scaled. */
export function layerSize(text: string, boxW: number, boxH: number, startW: number, startH: number, image: boolean): [number, number] {
  const t = text.trim().toLowerCase();
  if (t === "cover" || t === "contain") {
    const s = (t === "cover" ? Math.max : Math.min)(boxW / startW, boxH / startH);
    return [startW * s, startH * s];
  }
  const [wt = "auto", ht = "auto"] = splitList(t, " ");
  let w = wt === "auto" ? null : lengthAgainst(wt, boxW);
  let h = ht === "auto" ? null : lengthAgainst(ht, boxH);
  if (image && w === null && h !== null) w = (h * startW) / startH;
  if (image && h === null && w !== null) h = (w * startH) / startW;
  return [w ?? startW, h ?? startH];
}

/** Whether a background repeat text tiles across x and across y. */
export function repeatAxes(text: string): [boolean, boolean] {
  const t = text.trim().toLowerCase();
  if (t === "repeat-x") return [true, false];
  if (t === "repeat-y") return [false, true];
  const [x = "repeat", y = x] = t.split(/\s+/);
  return [x !== "no-repeat", y !== "no-repeat"];
}

/** The first and last tile index along one axis that meet the area [start, end). */
export function tileRange(start: number, end: number, origin: number, size: number, tiled: boolean): [number, number] {
  if (!tiled) return [0, 0];
  return [Math.floor((start - origin) / size), Math.floor((end - origin - 0.01) / size)];
}

/** Where an image or video frame of natural size w × h lands in a box, by object-fit and object-position. */
export function fitObject(fit: string, position: string, boxW: number, boxH: number, w: number, h: number): Rect {
  if (fit === "fill") return { x: 0, y: 0, w: boxW, h: boxH };
  const contain = Math.min(boxW / w, boxH / h);
  const scale = fit === "cover" ? Math.max(boxW / w, boxH / h) : fit === "none" ? 1 : fit === "scale-down" ? Math.min(1, contain) : contain;
  const dw = w * scale;
  const dh = h * scale;
  const [x, y] = positionAgainst(position, boxW - dw, boxH - dh);
  return { x, y, w: dw, h: dh };
}

// --- Stacking and clipping ----------------------------------------------------------------------------------

export interface StackingStyle {
  position: string;
  zIndex: string;
  opacity: string;
  transform: string;
  filter: string;
  isolation: string;
  backdropFilter?: string;
}

/** Paint order of a child among its siblings: layer 0 (negative z), 1 (in flow), 2 (positioned and the like), 3 (positive z). */
export function stackingOf(style: StackingStyle, parentFlexOrGrid: boolean): { layer: number; order: number } {
  const positioned = style.position !== "static";
  const z = (positioned || parentFlexOrGrid) && style.zIndex !== "auto" ? parseInt(style.zIndex, 10) || 0 : 0;
  if (z !== 0) return { layer: z < 0 ? 0 : 3, order: z };
  const raised =
    positioned ||
    style.opacity !== "1" ||
    style.transform !== "none" ||
    style.filter !== "none" ||
    style.isolation === "isolate" ||
    (!!style.backdropFilter && style.backdropFilter !== "none");
  return { layer: raised ? 2 : 1, order: 0 };
}

export type ClipShape =
  | { kind: "path"; d: string; rule: CanvasFillRule }
  | { kind: "inset"; x: number; y: number; w: number; h: number; r: number };

/** The clip of a computed clip-path over a w × h box, relative to its top-left corner; null for none or a shape not modelled. */
export function clipShapeOf(text: string, w: number, h: number): ClipShape | null {
  const t = text.trim();
  const path = /^path\(\s*(?:(nonzero|evenodd)\s*,\s*)?(["'])([\s\S]*)\2\s*\)$/i.exec(t);
  if (path) return { kind: "path", d: path[3], rule: (path[1]?.toLowerCase() ?? "nonzero") as CanvasFillRule };
  const inset = /^inset\(([\s\S]*)\)$/i.exec(t);
  if (!inset) return null;
  const words = splitList(inset[1], " ");
  const round = words.findIndex((word) => word.toLowerCase() === "round");
  const offsets = round >= 0 ? words.slice(0, round) : words;
  const [top = "0", right = top, bottom = top, left = right] = offsets;
  const x = lengthAgainst(left, w);
  const y = lengthAgainst(top, h);
  const iw = Math.max(0, w - x - lengthAgainst(right, w));
  const ih = Math.max(0, h - y - lengthAgainst(bottom, h));
  const radius = round >= 0 && words[round + 1] ? lengthAgainst(words[round + 1], Math.min(iw, ih)) : 0;
  return { kind: "inset", x, y, w: iw, h: ih, r: Math.max(0, Math.min(radius, iw / 2, ih / 2)) };
}
