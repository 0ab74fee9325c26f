// The pictures under and around a glass lens, drawn again from the live page: each painter walks the elements,
// reads their computed styles and rectangles and redraws what it models with 2D canvas calls. Whatever it does
// not model is left out, and nothing it meets makes it fail: a failing item is skipped and painting goes on.
import {
  blurOf,
  clipShapeOf,
  cornerRadius,
  fitObject,
  isVisibleColor,
  layerSize,
  linearLine,
  parseLayers,
  positionAgainst,
  radialShape,
  repeatAxes,
  resolveStops,
  splitList,
  stackingOf,
  tileRange,
  type Layer,
  type Rect,
} from "./css.ts";

type Ctx = CanvasRenderingContext2D;

export interface Region {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export interface PaintPageOptions {
  /** Its left and top (viewport px) are the picture's origin. */
  origin: { left: number; top: number };
  /** Only what meets it is painted (viewport px). */
  region?: Region;
  /** An element it accepts is not painted, nor anything inside it. */
  skip?: (element: Element) => boolean;
  /** Called once an image that was skipped because it had not loaded has loaded. */
  onStale?: () => void;
  /** Part of the key of the SVG pictures; the document element's class attribute by default. */
  cacheKey?: string;
}

export interface AroundOptions {
  skip?: (element: Element) => boolean;
  onStale?: () => void;
}

// --- Page-wide caches ----------------------------------------------------------------------------------------

const readability = new WeakMap<object, { key: string; ok: boolean }>();
const loadWaiters = new WeakMap<HTMLImageElement, (() => void)[]>();
const images = new Map<string, HTMLImageElement>();
const layerCache = new Map<string, Layer[]>();
const svgPictures = new WeakMap<Element, { key: string; image: HTMLImageElement }>();
/** Set once an SVG picture proved unreadable: from then on no SVG is painted on this page. */
let svgOff = false;
let blurScratch: HTMLCanvasElement | null = null;
let lastLocale: { lang: string; locale: string | undefined } | null = null;

/** Whether a source can be drawn into a canvas and read back, remembered per object and key. */
function readable(source: CanvasImageSource & object, key: string): boolean {
  const known = readability.get(source);
  if (known && known.key === key) return known.ok;
  let ok = false;
  try {
    const probe = document.createElement("canvas");
    probe.width = probe.height = 1;
    const ctx = probe.getContext("2d", { willReadFrequently: true });
    if (ctx) {
      ctx.drawImage(source, 0, 0, 1, 1);
      ctx.getImageData(0, 0, 1, 1);
      ok = true;
    }
  } catch {
    ok = false;
  }
  readability.set(source, { key, ok });
  return ok;
}

/** A loaded image with a size; a loading one takes the callback as a load waiter. */
function ready(image: HTMLImageElement, callback?: () => void): boolean {
  if (image.complete) return image.naturalWidth > 0;
  if (callback) {
    let waiters = loadWaiters.get(image);
    if (!waiters) {
      waiters = [];
      loadWaiters.set(image, waiters);
      image.addEventListener(
        "load",
        () => {
          const due = loadWaiters.get(image) ?? [];
          loadWaiters.delete(image);
          for (const run of due) run();
        },
        { once: true },
      );
    }
    if (!waiters.includes(callback)) waiters.push(callback);
  }
  return false;
}

function ownOrigin(url: string): boolean {
  if (url.startsWith("data:") || url.startsWith("blob:")) return true;
  try {
    return new URL(url).origin === location.origin || url.startsWith(location.origin + "/");
  } catch {
    return false;
  }
}

function imageFor(url: string): HTMLImageElement {
  const known = images.get(url);
  if (known) return known;
  if (images.size > 200) images.clear();
  const image = new Image();
  if (!ownOrigin(url)) image.crossOrigin = "anonymous";
  image.decoding = "async";
  image.src = url;
  images.set(url, image);
  return image;
}

function layersOf(backgroundImage: string, color: string): Layer[] {
  const key = /currentcolor/i.test(backgroundImage) ? `${backgroundImage}|${color}` : backgroundImage;
  let layers = layerCache.get(key);
  if (!layers) {
    if (layerCache.size > 300) layerCache.clear();
    layers = parseLayers(backgroundImage, color);
    layerCache.set(key, layers);
  }
  return layers;
}

/** The canonical locale of the document's language, for upper- and lower-casing. */
function documentLocale(): string | undefined {
  const lang = document.documentElement.lang;
  if (lastLocale?.lang !== lang) {
    let locale: string | undefined;
    try {
      locale = Intl.getCanonicalLocales(lang)[0];
    } catch {
      locale = undefined;
    }
    lastLocale = { lang, locale };
  }
  return lastLocale.locale;
}

function caseOf(text: string, transform: string, locale: string | undefined): string {
  if (transform === "uppercase") return text.toLocaleUpperCase(locale);
  if (transform === "lowercase") return text.toLocaleLowerCase(locale);
  if (transform === "capitalize") return text.replace(/(^|\s)(\S)/gu, (_, space: string, c: string) => space + c.toLocaleUpperCase(locale));
  return text;
}

function setFont(ctx: Ctx, style: CSSStyleDeclaration) {
  ctx.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  if ("letterSpacing" in ctx) ctx.letterSpacing = style.letterSpacing === "normal" ? "0px" : style.letterSpacing;
  ctx.textAlign = "left";
  ctx.textBaseline = "alphabetic";
}

function roundedPath(ctx: Ctx, x: number, y: number, w: number, h: number, r: number) {
  ctx.beginPath();
  if (r > 0) ctx.roundRect(x, y, w, h, r);
  else ctx.rect(x, y, w, h);
}

/** The top border stands for all four. */
function strokeBorder(ctx: Ctx, style: CSSStyleDeclaration, x: number, y: number, w: number, h: number, r: number, dashes: boolean) {
  const width = parseFloat(style.borderTopWidth) || 0;
  if (width <= 0 || style.borderTopStyle === "none" || !isVisibleColor(style.borderTopColor)) return;
  roundedPath(ctx, x + width / 2, y + width / 2, w - width, h - width, Math.max(0, r - width / 2));
  ctx.lineWidth = width;
  ctx.strokeStyle = style.borderTopColor;
  ctx.setLineDash(dashes && style.borderTopStyle === "dashed" ? [4, 3] : []);
  ctx.stroke();
}

// --- One control ---------------------------------------------------------------------------------------------

/**
 * Paints a segmented control's host and everything in it, relative to its top-left corner: faces, borders and
 * labels (coloured by `choose`) into the back picture, the labels alone in the selected label colour into the front.
 */
export function paintControl(back: Ctx, front: Ctx, host: Element, selectedColor: string, choose: (color: string) => string) {
  const origin = host.getBoundingClientRect();
  const locale = documentLocale();

  const text = (node: Text, style: CSSStyleDeclaration) => {
    const content = caseOf(node.data.trim(), style.textTransform, locale);
    const range = document.createRange();
    range.selectNodeContents(node);
    const box = range.getBoundingClientRect();
    if (box.width < 1) return;
    for (const [ctx, color] of [
      [back, choose(style.color)],
      [front, selectedColor],
    ] as const) {
      setFont(ctx, style);
      const m = ctx.measureText(content);
      const ascent = m.fontBoundingBoxAscent;
      const descent = m.fontBoundingBoxDescent;
      ctx.fillStyle = color;
      ctx.fillText(content, box.left - origin.left, box.top - origin.top + (box.height - ascent - descent) / 2 + ascent);
    }
  };

  const visit = (element: Element) => {
    if (element.localName === "canvas" || element.hasAttribute("data-glass-highlight")) return;
    const style = getComputedStyle(element);
    if (style.display === "none" || style.visibility === "hidden") return;
    if (style.display !== "contents") {
      const r = element.getBoundingClientRect();
      if (r.width > 1 && r.height > 1) {
        const x = r.left - origin.left;
        const y = r.top - origin.top;
        const radius = cornerRadius(style.borderTopLeftRadius, r.width, r.height);
        if (isVisibleColor(style.backgroundColor)) {
          roundedPath(back, x, y, r.width, r.height, radius);
          back.fillStyle = style.backgroundColor;
          back.fill();
        }
        strokeBorder(back, style, x, y, r.width, r.height, radius, false);
      }
    }
    for (const child of element.childNodes) {
      if (child.nodeType === Node.ELEMENT_NODE) visit(child as Element);
      else if (child.nodeType === Node.TEXT_NODE && (child as Text).data.trim() !== "") text(child as Text, style);
    }
  };

  try {
    visit(host);
  } catch {
    // a control that changes under the painter gives a partial picture, never an error
  }
}

// --- The page around a lens ----------------------------------------------------------------------------------

interface Entry {
  node: ChildNode;
  style?: CSSStyleDeclaration;
  rect?: DOMRect;
  layer: number;
  order: number;
}

class PagePainter {
  private readonly ox: number;
  private readonly oy: number;
  private readonly pinned: [Element, number][] = [];
  private readonly locale = documentLocale();
  private readonly cacheKey: string;

  constructor(
    private readonly ctx: Ctx,
    private readonly root: Element,
    private readonly options: PaintPageOptions,
  ) {
    this.ox = options.origin.left;
    this.oy = options.origin.top;
    this.cacheKey = options.cacheKey ?? document.documentElement.getAttribute("class") ?? "";
  }

  run() {
    this.visit(this.root, 1, false);
    for (let i = 0; i < this.pinned.length; i++) this.visit(this.pinned[i][0], this.pinned[i][1], true);
    this.ctx.globalAlpha = 1;
  }

  /** Empty, or outside the region. */
  private culled(r: DOMRect): boolean {
    if (r.width <= 0 || r.height <= 0 || (r.width <= 1 && r.height <= 1)) return true;
    const g = this.options.region;
    return !!g && !(r.left < g.right && r.right > g.left && r.top < g.bottom && r.bottom > g.top);
  }

  private visit(element: Element, inherited: number, pinnedPass: boolean, known?: CSSStyleDeclaration, rect?: DOMRect) {
    if (this.options.skip?.(element)) return;
    const style = known ?? getComputedStyle(element);
    if (style.display === "none" || style.visibility === "hidden") return;
    const own = parseFloat(style.opacity);
    const opacity = inherited * (Number.isNaN(own) ? 1 : own);
    if (opacity < 0.01) return;
    if (!pinnedPass && element !== this.root && (style.position === "fixed" || style.position === "sticky")) {
      // Fixed and sticky elements go on top of everything else, with their ancestors' opacity.
      this.pinned.push([element, inherited]);
      return;
    }
    if (style.display === "contents") {
      this.children(element, style, opacity);
      return;
    }
    const r = rect ?? element.getBoundingClientRect();
    if (this.culled(r)) return;
    const ctx = this.ctx;
    const x = r.left - this.ox;
    const y = r.top - this.oy;
    ctx.save();
    try {
      const clip = clipShapeOf(style.clipPath, r.width, r.height);
      if (clip?.kind === "path") {
        const path = new Path2D();
        path.addPath(new Path2D(clip.d), new DOMMatrix([1, 0, 0, 1, x, y]));
        ctx.clip(path, clip.rule);
      } else if (clip) {
        roundedPath(ctx, x + clip.x, y + clip.y, clip.w, clip.h, clip.r);
        ctx.clip();
      }
      this.box(element, style, x, y, r.width, r.height, opacity);
    } catch {
      // skip what cannot be drawn
    } finally {
      ctx.restore();
    }
  }

  private box(element: Element, style: CSSStyleDeclaration, x: number, y: number, w: number, h: number, opacity: number) {
    const ctx = this.ctx;
    ctx.globalAlpha = opacity;
    const radius = cornerRadius(style.borderTopLeftRadius, w, h);
    const blur = blurOf(style.backdropFilter || (style as unknown as Record<string, string>).webkitBackdropFilter);
    if (blur > 0) this.backdropBlur(x, y, w, h, radius, blur);
    if (style.backgroundClip !== "text") {
      if (isVisibleColor(style.backgroundColor)) {
        roundedPath(ctx, x, y, w, h, radius);
        ctx.fillStyle = style.backgroundColor;
        ctx.fill();
      }
      if (style.backgroundImage !== "none") this.layers(style, x, y, w, h, radius);
    }
    strokeBorder(ctx, style, x, y, w, h, radius, true);

    const name = element.localName;
    if (name === "svg" && element instanceof SVGSVGElement && !element.ownerSVGElement) {
      this.svg(element, style.color, x, y, w, h);
      return;
    }
    if (element instanceof HTMLCanvasElement) {
      if (element.width > 0 && element.height > 0 && readable(element, "")) ctx.drawImage(element, x, y, w, h);
      return;
    }
    if (element instanceof HTMLImageElement) {
      const src = element.currentSrc || element.getAttribute("src");
      if (!src) return;
      const own = element.complete && element.naturalWidth > 0 && readable(element, src);
      const image = own ? element : imageFor(src);
      if (ready(image, this.options.onStale) && readable(image, src)) this.fitted(image, image.naturalWidth, image.naturalHeight, style, x, y, w, h, radius);
      return;
    }
    if (element instanceof HTMLVideoElement) {
      if (element.readyState >= 2 && element.videoWidth > 0 && readable(element, element.currentSrc))
        this.fitted(element, element.videoWidth, element.videoHeight, style, x, y, w, h, radius);
      return;
    }
    if (element !== this.root && element !== document.body && element !== document.documentElement) {
      if (style.overflowX !== "visible" || style.overflowY !== "visible") {
        roundedPath(ctx, x, y, w, h, radius);
        ctx.clip();
      }
    }
    this.children(element, style, opacity);
  }

  private children(element: Element, style: CSSStyleDeclaration, opacity: number) {
    const flexOrGrid = /flex|grid/.test(style.display);
    const entries: Entry[] = [];
    for (const node of element.childNodes) {
      if (node.nodeType !== Node.ELEMENT_NODE) {
        entries.push({ node, layer: 1, order: 0 });
        continue;
      }
      const child = node as Element;
      const cs = getComputedStyle(child);
      let rect: DOMRect | undefined;
      if (cs.position !== "fixed" && cs.position !== "sticky" && cs.display !== "contents") {
        rect = child.getBoundingClientRect();
        if (this.culled(rect)) continue;
      }
      entries.push({ node, style: cs, rect, ...stackingOf(cs, flexOrGrid) });
    }
    // A stable sort: document order breaks ties.
    entries.sort((a, b) => a.layer - b.layer || a.order - b.order);
    for (const entry of entries) {
      if (entry.style) this.visit(entry.node as Element, opacity, false, entry.style, entry.rect);
      else if (entry.node.nodeType === Node.TEXT_NODE) this.text(entry.node as Text, style, opacity);
    }
  }

  private text(node: Text, style: CSSStyleDeclaration, opacity: number) {
    const raw = node.data;
    const words = raw.replace(/\s+/g, " ").trim();
    if (words === "") return;
    const range = document.createRange();
    range.selectNodeContents(node);
    const lines = [...range.getClientRects()].filter((r) => r.width > 0.5);
    const g = this.options.region;
    const meets = (r: DOMRect) => !g || (r.left < g.right && r.right > g.left && r.top < g.bottom && r.bottom > g.top);
    if (!lines.some(meets)) return;
    const ctx = this.ctx;
    ctx.globalAlpha = opacity;
    setFont(ctx, style);
    const rtl = style.direction === "rtl";
    ctx.direction = rtl ? "rtl" : "ltr";
    ctx.fillStyle = style.color;
    const sample = ctx.measureText("Hgİş");
    const ascent = sample.fontBoundingBoxAscent;
    const descent = sample.fontBoundingBoxDescent;
    const space = ctx.measureText(" ").width;
    const list = caseOf(words, style.textTransform, this.locale).split(" ");
    let next = 0;
    lines.forEach((line, i) => {
      let taken: string[];
      if (i === lines.length - 1) taken = list.slice(next);
      else {
        let end = Math.min(next + 1, list.length);
        while (end < list.length && ctx.measureText(list.slice(next, end + 1).join(" ")).width <= line.width + 1) end += 1;
        taken = list.slice(next, end);
      }
      next += taken.length;
      if (taken.length === 0 || !meets(line)) return;
      const drawn = taken.join(" ");
      let x = line.left - this.ox;
      if (i === 0 && !rtl && /^\s/.test(raw) && line.width - ctx.measureText(drawn).width > space / 2) x += space;
      ctx.fillText(drawn, x, line.top - this.oy + (line.height - ascent - descent) / 2 + ascent);
    });
  }

  private layers(style: CSSStyleDeclaration, x: number, y: number, w: number, h: number, radius: number) {
    const layers = layersOf(style.backgroundImage, style.color);
    if (layers.length === 0) return;
    const ctx = this.ctx;
    const sizes = splitList(style.backgroundSize, ",");
    const positions = splitList(style.backgroundPosition, ",");
    const repeats = splitList(style.backgroundRepeat, ",");
    const fixed = style.backgroundAttachment.includes("fixed");
    const frame: Rect = fixed ? { x: -this.ox, y: -this.oy, w: innerWidth, h: innerHeight } : { x, y, w, h };
    // The area the tiles must cover: the box, cut to the region.
    let ax0 = x;
    let ay0 = y;
    let ax1 = x + w;
    let ay1 = y + h;
    const g = this.options.region;
    if (g) {
      ax0 = Math.max(ax0, g.left - this.ox);
      ay0 = Math.max(ay0, g.top - this.oy);
      ax1 = Math.min(ax1, g.right - this.ox);
      ay1 = Math.min(ay1, g.bottom - this.oy);
    }
    if (ax1 <= ax0 || ay1 <= ay0) return;
    ctx.save();
    roundedPath(ctx, x, y, w, h, radius);
    ctx.clip();
    for (let i = layers.length - 1; i >= 0; i--) {
      ctx.save();
      try {
        this.layer(
          layers[i],
          sizes.length ? sizes[i % sizes.length] : "auto",
          positions.length ? positions[i % positions.length] : "0% 0%",
          repeats.length ? repeats[i % repeats.length] : "repeat",
          frame,
          [ax0, ay0, ax1, ay1],
        );
      } catch {
        // a drawing error stops this layer only
      } finally {
        ctx.restore();
      }
    }
    ctx.restore();
  }

  private layer(layer: Layer, size: string, position: string, repeat: string, frame: Rect, area: number[]) {
    const ctx = this.ctx;
    let image: HTMLImageElement | null = null;
    let startW = frame.w;
    let startH = frame.h;
    if (layer.kind === "url") {
      image = imageFor(layer.src);
      if (!ready(image, this.options.onStale) || !readable(image, layer.src)) return;
      startW = image.naturalWidth;
      startH = image.naturalHeight;
    }
    const [tw, th] = layerSize(size, frame.w, frame.h, startW, startH, image !== null);
    if (!(tw >= 0.5) || !(th >= 0.5)) return;
    const [px, py] = positionAgainst(position, frame.w - tw, frame.h - th);
    const ox = frame.x + px;
    const oy = frame.y + py;
    const [tileX, tileY] = repeatAxes(repeat);
    const [i0, i1] = tileRange(area[0], area[2], ox, tw, tileX);
    const [j0, j1] = tileRange(area[1], area[3], oy, th, tileY);
    const count = Math.max(0, i1 - i0 + 1) * Math.max(0, j1 - j0 + 1);
    if (count === 0 || count > 400) return;

    let paintTile: (left: number, top: number) => void;
    if (layer.kind === "url") {
      const source = image!;
      paintTile = (left, top) => ctx.drawImage(source, left, top, tw, th);
    } else if (layer.kind === "linear") {
      const line = linearLine(layer.angle, layer.corner, tw, th);
      const stops = resolveStops(layer.stops, line.length, layer.repeating, 1);
      if (!stops) return;
      const cx = tw / 2;
      const cy = th / 2;
      const gradient = ctx.createLinearGradient(
        cx + (stops.start - 0.5) * line.length * line.dx,
        cy + (stops.start - 0.5) * line.length * line.dy,
        cx + (stops.end - 0.5) * line.length * line.dx,
        cy + (stops.end - 0.5) * line.length * line.dy,
      );
      for (const stop of stops.stops) gradient.addColorStop(stop.offset, stop.color);
      paintTile = (left, top) => {
        ctx.save();
        ctx.translate(left, top);
        ctx.fillStyle = gradient;
        ctx.fillRect(0, 0, tw, th);
        ctx.restore();
      };
    } else {
      const shape = radialShape(layer, tw, th);
      if (!shape) return;
      const stops = resolveStops(layer.stops, shape.rx, layer.repeating, shape.coverage);
      if (!stops) return;
      const inner = Math.max(0, shape.rx * stops.start);
      const gradient = ctx.createRadialGradient(0, 0, inner, 0, 0, Math.max(shape.rx * stops.end, inner + 0.001));
      for (const stop of stops.stops) gradient.addColorStop(stop.offset, stop.color);
      const k = shape.ry / shape.rx;
      paintTile = (left, top) => {
        ctx.save();
        ctx.translate(left + shape.cx, top + shape.cy);
        ctx.scale(1, k);
        ctx.fillStyle = gradient;
        ctx.fillRect(-shape.cx, -shape.cy / k, tw, th / k);
        ctx.restore();
      };
    }
    for (let j = j0; j <= j1; j++) for (let i = i0; i <= i1; i++) paintTile(ox + i * tw, oy + j * th);
  }

  private fitted(source: CanvasImageSource, w: number, h: number, style: CSSStyleDeclaration, x: number, y: number, bw: number, bh: number, radius: number) {
    const ctx = this.ctx;
    const fit = fitObject(style.objectFit, style.objectPosition, bw, bh, w, h);
    ctx.save();
    if (radius > 0 || fit.w > bw + 0.5 || fit.h > bh + 0.5) {
      roundedPath(ctx, x, y, bw, bh, radius);
      ctx.clip();
    }
    ctx.drawImage(source, x + fit.x, y + fit.y, fit.w, fit.h);
    ctx.restore();
  }

  private svg(element: SVGSVGElement, color: string, x: number, y: number, w: number, h: number) {
    if (svgOff) return;
    const rw = Math.round(w);
    const rh = Math.round(h);
    const key = `${color}|${this.cacheKey}|${rw}x${rh}`;
    let picture = svgPictures.get(element);
    if (!picture || picture.key !== key) {
      picture = { key, image: svgImage(element, color, rw, rh) };
      svgPictures.set(element, picture);
    }
    if (!ready(picture.image, this.options.onStale)) return;
    if (readable(picture.image, key)) this.ctx.drawImage(picture.image, x, y, w, h);
    else svgOff = true;
  }

  /** Blurs what is already painted under a box, as a backdrop filter does. */
  private backdropBlur(x: number, y: number, w: number, h: number, radius: number, blur: number) {
    const ctx = this.ctx;
    const canvas = ctx.canvas;
    const t = ctx.getTransform();
    const scale = Math.hypot(t.a, t.b) || 1;
    const left = Math.max(0, Math.floor(x * t.a + t.e));
    const top = Math.max(0, Math.floor(y * t.d + t.f));
    const right = Math.min(canvas.width, Math.ceil((x + w) * t.a + t.e));
    const bottom = Math.min(canvas.height, Math.ceil((y + h) * t.d + t.f));
    const rw = right - left;
    const rh = bottom - top;
    if (rw <= 0 || rh <= 0) return;
    const m = Math.ceil(blur * scale * 3);
    blurScratch ??= document.createElement("canvas");
    const scratch = blurScratch;
    if (scratch.width !== rw + 2 * m) scratch.width = rw + 2 * m;
    if (scratch.height !== rh + 2 * m) scratch.height = rh + 2 * m;
    const s = scratch.getContext("2d", { willReadFrequently: true });
    if (!s) return;
    s.setTransform(1, 0, 0, 1, 0, 0);
    s.clearRect(0, 0, scratch.width, scratch.height);
    s.imageSmoothingEnabled = false;
    s.drawImage(canvas, left, top, rw, rh, m, m, rw, rh);
    // Stretch the outermost columns and rows into the margins, so the blur does not pull in transparency.
    if (m > 0) {
      s.drawImage(scratch, m, m, 1, rh, 0, m, m, rh);
      s.drawImage(scratch, m + rw - 1, m, 1, rh, m + rw, m, m, rh);
      s.drawImage(scratch, 0, m, rw + 2 * m, 1, 0, 0, rw + 2 * m, m);
      s.drawImage(scratch, 0, m + rh - 1, rw + 2 * m, 1, 0, m + rh, rw + 2 * m, m);
    }
    ctx.save();
    roundedPath(ctx, x, y, w, h, radius);
    ctx.clip();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(left, top, rw, rh);
    ctx.globalAlpha = 1;
    ctx.filter = `blur(${blur * scale}px)`;
    ctx.drawImage(scratch, left - m, top - m);
    ctx.restore();
  }
}

/** An image of an SVG element with its computed fills and strokes written inline, in the given colour and size. */
function svgImage(element: SVGSVGElement, color: string, w: number, h: number): HTMLImageElement {
  const clone = element.cloneNode(true) as SVGSVGElement;
  const originals = [element, ...element.querySelectorAll("*")];
  const copies = [clone, ...clone.querySelectorAll("*")];
  originals.forEach((original, i) => {
    const copy = copies[i] as SVGElement | undefined;
    if (!copy) return;
    const computed = getComputedStyle(original);
    copy.removeAttribute("class");
    copy.style.fill = computed.fill;
    copy.style.stroke = computed.stroke;
    copy.style.animation = "none";
  });
  clone.setAttribute("xmlns", "http://www.w3.org/2000/svg");
  clone.setAttribute("width", String(w));
  clone.setAttribute("height", String(h));
  clone.style.color = color;
  const image = new Image();
  image.decoding = "async";
  image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(new XMLSerializer().serializeToString(clone));
  return image;
}

/** Paints the root and whatever of its content lies in the region, in stacking order, relative to the origin. */
export function paintPage(ctx: Ctx, root: Element, options: PaintPageOptions) {
  new PagePainter(ctx, root, options).run();
}

/** Paints what lies around a box (viewport px) out to `reach` on every side, relative to the box's corner. */
export function paintAround(ctx: Ctx, root: Element, box: { left: number; top: number; width: number; height: number }, reach: number, options: AroundOptions = {}) {
  paintPage(ctx, root, {
    origin: box,
    region: { left: box.left - reach, top: box.top - reach, right: box.left + box.width + reach, bottom: box.top + box.height + reach },
    skip: options.skip,
    onStale: options.onStale,
  });
}
