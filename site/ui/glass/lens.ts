// The glass lens of a segmented control: it lifts from the old option when the selection changes (or under the
// finger on a press and hold), glides and swells on its way, follows a drag, settles on the new option and then
// gives way to the plain CSS highlight again. Without a renderer, under reduced motion, for a keyboard change or
// while the control is off screen, the CSS highlight simply moves on its own.
import { paintAround, paintControl } from "./backdrop.ts";
import { cornerRadius, isVisibleColor } from "./css.ts";
import { getGlassRenderer, type GlassLens, type GlassRenderer, type LensClient, type Rgb } from "./renderer.ts";
import { clamp, lerp, SPRINGS, stepSpring, type SpringState } from "./spring.ts";

export { beginGlassRenderer, getGlassRenderer } from "./renderer.ts";

const OPTION = '[role="radio"], [role="tab"]';
const DISABLED = ':disabled, [aria-disabled="true"], [data-disabled]';
const HOLD_MS = 100;
const SETTLE_MS = 80;
const FADE_MS = 140;
const DRAG_PX = 4;
/** Room around the host for the swell (sideways) and the shadow (below). */
const SIDE = 16;

interface Target {
  x: number;
  y: number;
  w: number;
  h: number;
  pill: boolean;
}

export interface LensHandle {
  /** The control's value changed: follow it, gliding when the conditions allow. */
  valueChanged(): void;
  stop(): void;
}

/** Starts the lens over the canvas's parent (the host); null when the page cannot draw one. */
export function startLens(canvas: HTMLCanvasElement): LensHandle | null {
  const host = canvas.parentElement;
  const ctx = canvas.getContext("2d");
  const renderer = host && ctx ? getGlassRenderer() : null;
  if (!host || !ctx || !renderer) return null;
  return new Lens(canvas, ctx, host, renderer);
}

const spring = (x = 0): SpringState => ({ x, v: 0 });

function luminance([r, g, b]: readonly number[]): number {
  const lin = (c: number) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

class Lens implements LensHandle {
  private readonly reduced = window.matchMedia("(prefers-reduced-motion: reduce)");
  private target: Target | null = null;
  private active = false;
  private pressing = false;
  private pointerId = -1;
  private keyboard = false;
  private draggedTo: number | null = null;
  private draggedAt: number | null = null;
  private pressX = 0;
  private pressY = 0;
  private moved = false;
  private held = false;
  private settling = false;
  private holdTimer = 0;
  private settleTimer = 0;
  private labelTimer = 0;
  private fade: Animation | null = null;
  private highlight: Rgb = [0, 0, 0];
  private surface: Rgb = [1, 1, 1];
  private hostColor: Rgb = [1, 1, 1];
  private labelColor = "white";
  private readonly X = spring();
  private readonly Y = spring();
  private readonly W = spring();
  private readonly H = spring();
  private readonly R = spring();
  private readonly press = spring(0);
  private readonly presence = spring(1);
  private stepping = false;
  private mTop = 0;
  private mBottom = 0;
  private stopped = false;
  private readonly touchAction: string;
  private readonly intersection: IntersectionObserver;
  private readonly resize: ResizeObserver;
  private readonly client: LensClient;
  private readonly record: GlassLens;
  /** The option nearest a point, filled in by `nearest`, and the range of option centres. */
  private readonly near = { element: null as Element | null, x: 0, y: 0, w: 0, h: 0, minX: 0, maxX: 0 };

  constructor(
    private readonly canvas: HTMLCanvasElement,
    ctx: CanvasRenderingContext2D,
    private readonly host: HTMLElement,
    private readonly renderer: GlassRenderer,
  ) {
    this.client = {
      canvas,
      ctx,
      dirty: false,
      visible: false,
      repaint: false,
      step: (dt, reduced) => this.step(dt, reduced),
      lens: () => this.lens(),
      drawn: () => this.drawn(),
      lost: () => this.lost(),
    };
    const onStale = () => {
      this.client.dirty = true;
      this.renderer.wake();
    };
    const skip = (element: Element) => element === canvas;
    this.record = {
      left: -SIDE,
      top: 0,
      width: 0,
      height: 0,
      unit: 1,
      cx: 0,
      cy: 0,
      hx: 0,
      hy: 0,
      radius: 999,
      bevel: 0,
      shadow: 0,
      shadowSoftness: 0,
      shadowOffset: 0,
      strength: 0,
      color: this.highlight,
      surface: this.surface,
      refraction: {
        paint: (back, front) => {
          back.translate(SIDE, this.mTop);
          front.translate(SIDE, this.mTop);
          paintControl(back, front, host, this.labelColor, this.choose);
        },
        refract: 0,
        magnify: 0,
        dispersion: 0,
        blurCenter: 0,
        blurEdge: 0,
        frost: 1,
      },
      reflection: {
        height: 0,
        paint: (around, reach) => {
          const r = host.getBoundingClientRect();
          const box = {
            left: r.left - SIDE,
            top: r.top - this.mTop,
            width: host.offsetWidth + 2 * SIDE,
            height: host.offsetHeight + this.mTop + this.mBottom,
          };
          paintAround(around, document.body, box, reach, { skip, onStale });
        },
      },
      cursorLight: true,
      pointerLight: true,
      screenX: 0,
      screenY: 0,
    };

    this.updateTarget(false);
    host.addEventListener("pointerdown", this.onPointerDown);
    host.addEventListener("keydown", this.onKeyDown, true);
    this.touchAction = host.style.touchAction;
    host.style.touchAction = "pan-y";
    this.intersection = new IntersectionObserver((entries) => {
      this.client.visible = entries[entries.length - 1].isIntersecting;
    });
    this.intersection.observe(host);
    this.resize = new ResizeObserver(() => {
      if (!this.active) this.updateTarget(false);
    });
    this.resize.observe(host);
    renderer.add(this.client);
  }

  valueChanged() {
    if (!this.stopped) this.updateTarget(true);
  }

  stop() {
    if (this.stopped) return;
    this.stopped = true;
    this.renderer.remove(this.client);
    this.client.ctx.clearRect(0, 0, this.canvas.width, this.canvas.height);
    this.intersection.disconnect();
    this.resize.disconnect();
    this.host.removeEventListener("pointerdown", this.onPointerDown);
    this.host.removeEventListener("keydown", this.onKeyDown, true);
    this.unlistenWindow();
    this.clearTimers();
    clearTimeout(this.labelTimer);
    this.fade?.cancel();
    this.fade = null;
    this.host.style.touchAction = this.touchAction;
    this.host.removeAttribute("data-glass-moving");
    this.host.removeAttribute("data-glass-traveling");
  }

  // --- Measuring -----------------------------------------------------------------------------------------------

  private measureSelected(): Target | null {
    const span = this.host.querySelector("[data-glass-highlight]");
    const option = span?.parentElement;
    if (!span || !option) return null;
    const hostRect = this.host.getBoundingClientRect();
    const rect = option.getBoundingClientRect();
    if (rect.width < 2 || rect.height < 2) return null;
    const resolve = (text: string) => this.renderer.resolveColor(text);
    const spanStyle = getComputedStyle(span);
    const [hr, hg, hb] = resolve(spanStyle.backgroundColor);
    this.setRgb(this.highlight, hr, hg, hb);
    const [sr, sg, sb] = resolve(this.surfaceColor());
    this.setRgb(this.surface, sr, sg, sb);
    const [br, bg, bb, ba] = resolve(getComputedStyle(this.host).backgroundColor);
    this.setRgb(this.hostColor, lerp(sr, br, ba), lerp(sg, bg, ba), lerp(sb, bb, ba));
    const optionStyle = getComputedStyle(option);
    // A lens on its way keeps the label colour it started with.
    if (!this.active) this.labelColor = optionStyle.color;
    const side = Math.min(rect.width, rect.height);
    let radius = cornerRadius(spanStyle.borderTopLeftRadius, rect.width, rect.height);
    if (optionStyle.overflowX !== "visible" || optionStyle.overflowY !== "visible")
      radius = Math.max(radius, cornerRadius(optionStyle.borderTopLeftRadius, rect.width, rect.height));
    return {
      x: rect.left + rect.width / 2 - hostRect.left,
      y: rect.top + rect.height / 2 - hostRect.top,
      w: rect.width,
      h: rect.height,
      pill: radius >= side / 2 - 0.5,
    };
  }

  private setRgb(into: Rgb, r: number, g: number, b: number) {
    into[0] = r;
    into[1] = g;
    into[2] = b;
  }

  /** The first visible background behind the host, else the page's colour scheme's. */
  private surfaceColor(): string {
    for (let element = this.host.parentElement; element; element = element.parentElement) {
      const color = getComputedStyle(element).backgroundColor;
      if (isVisibleColor(color)) return color;
    }
    return getComputedStyle(document.documentElement).colorScheme.includes("dark") ? "black" : "white";
  }

  /** The option whose centre is nearest (x, y) in host coordinates, rows weighing four times columns. */
  private nearest(x: number, y: number): boolean {
    const hostRect = this.host.getBoundingClientRect();
    const near = this.near;
    let best = Infinity;
    near.element = null;
    near.minX = Infinity;
    near.maxX = -Infinity;
    for (const option of this.host.querySelectorAll(OPTION)) {
      const r = option.getBoundingClientRect();
      const cx = r.left + r.width / 2 - hostRect.left;
      const cy = r.top + r.height / 2 - hostRect.top;
      near.minX = Math.min(near.minX, cx);
      near.maxX = Math.max(near.maxX, cx);
      const cost = Math.abs(cx - x) + 4 * Math.abs(cy - y);
      if (cost < best) {
        best = cost;
        near.element = option;
        near.x = cx;
        near.y = cy;
        near.w = r.width;
        near.h = r.height;
      }
    }
    return near.element !== null;
  }

  private isSelected(option: Element): boolean {
    return option.querySelector(":scope > [data-glass-highlight]") !== null;
  }

  // --- Following the selection ---------------------------------------------------------------------------------

  private updateTarget(animate: boolean) {
    const setAside = this.labelColor;
    const old = this.target;
    const next = this.measureSelected();
    if (
      old &&
      next &&
      Math.abs(old.x - next.x) <= 0.5 &&
      Math.abs(old.y - next.y) <= 0.5 &&
      Math.abs(old.w - next.w) <= 0.5 &&
      Math.abs(old.h - next.h) <= 0.5 &&
      old.pill === next.pill
    )
      return;
    if (this.held) {
      this.held = false;
      this.settling = false;
      clearTimeout(this.settleTimer);
      this.settleTimer = 0;
      this.fade?.cancel();
      this.fade = null;
    }
    const animated = animate && !this.keyboard && old !== null && next !== null && this.client.visible && !this.reduced.matches;
    if (!animated) {
      this.target = next;
      if (this.active && !this.pressing) this.reset();
      return;
    }
    this.labelColor = setAside;
    this.liftLens();
    this.target = next;
    this.renderer.wake();
  }

  private jump(x: number, y: number, w: number, h: number) {
    this.X.x = x;
    this.Y.x = y;
    this.W.x = w;
    this.H.x = h;
    this.R.x = Math.min(w, h) / 2;
    this.X.v = this.Y.v = this.W.v = this.H.v = this.R.v = 0;
  }

  private liftLens() {
    if (this.active || !this.target) return;
    const t = this.target;
    this.jump(t.x, t.y, t.w, t.h);
    this.active = true;
  }

  private reset() {
    this.active = false;
    this.held = false;
    this.settling = false;
    this.press.x = this.press.v = 0;
    this.presence.x = 1;
    this.presence.v = 0;
    this.fade?.cancel();
    this.fade = null;
    const t = this.target;
    if (t) this.jump(t.x, t.y, t.w, t.h);
    this.host.removeAttribute("data-glass-moving");
    this.host.removeAttribute("data-glass-traveling");
    this.client.dirty = true;
    // Inside a frame the renderer takes the dirty flag at once; outside one it needs a frame to clear the canvas.
    if (!this.stepping) this.renderer.wake();
    clearTimeout(this.labelTimer);
    this.labelTimer = window.setTimeout(() => {
      this.labelTimer = 0;
      const option = this.host.querySelector("[data-glass-highlight]")?.parentElement;
      if (!this.active && option) this.labelColor = getComputedStyle(option).color;
    }, 400);
  }

  // --- Pointer -------------------------------------------------------------------------------------------------

  private readonly onKeyDown = () => {
    this.keyboard = true;
  };

  private readonly onPointerDown = (event: PointerEvent) => {
    this.keyboard = false;
    if (event.button !== 0 || this.pointerId !== -1 || this.reduced.matches || !this.target || !this.client.visible) return;
    const option = event.target instanceof Element ? event.target.closest(OPTION) : null;
    if (!option || !this.host.contains(option)) return;
    this.clearTimers();
    if (this.held && this.settling) this.reset();
    this.pressing = true;
    this.pointerId = event.pointerId;
    this.moved = false;
    const hostRect = this.host.getBoundingClientRect();
    this.pressX = event.clientX - hostRect.left;
    this.pressY = event.clientY - hostRect.top;
    if (!this.active && !this.isSelected(option) && !option.matches(DISABLED)) this.holdTimer = window.setTimeout(this.liftUnderPointer, HOLD_MS);
    else this.liftLens();
    window.addEventListener("pointermove", this.onPointerMove);
    window.addEventListener("pointerup", this.onRelease);
    window.addEventListener("pointercancel", this.onRelease);
    this.renderer.wake();
  };

  private readonly liftUnderPointer = () => {
    clearTimeout(this.holdTimer);
    this.holdTimer = 0;
    if (!this.pressing || this.active || !this.target || !this.client.visible) return;
    const x = this.draggedTo ?? this.pressX;
    if (!this.nearest(x, this.pressY)) return;
    const near = this.near;
    this.jump(clamp(x, near.minX, near.maxX), near.y, near.w, near.h);
    // Grows out of nothing under the finger, already fully pressed.
    this.presence.x = 0;
    this.presence.v = 0;
    this.press.x = 1;
    this.press.v = 0;
    this.held = true;
    this.active = true;
    this.draggedTo = x;
    this.draggedAt = this.pressY;
    const span = this.host.querySelector<HTMLElement>("[data-glass-highlight]");
    if (span) {
      const from = getComputedStyle(span).opacity;
      this.fade = span.animate([{ opacity: from }, { opacity: 0 }], { duration: FADE_MS, easing: "ease-out", fill: "forwards" });
    }
    this.renderer.wake();
  };

  private readonly onPointerMove = (event: PointerEvent) => {
    if (event.pointerId !== this.pointerId) return;
    const x = event.clientX - this.host.getBoundingClientRect().left;
    if (!this.moved && Math.abs(x - this.pressX) < DRAG_PX) return;
    this.moved = true;
    this.draggedTo = x;
    if (this.holdTimer) this.liftUnderPointer();
    this.renderer.wake();
  };

  private readonly onRelease = (event: PointerEvent) => {
    if (event.pointerId !== this.pointerId) return;
    this.pointerId = -1;
    this.unlistenWindow();
    clearTimeout(this.holdTimer);
    this.holdTimer = 0;
    this.pressing = false;
    if (this.moved && this.draggedTo !== null && event.type === "pointerup") {
      const option = this.nearest(this.draggedTo, this.draggedAt ?? this.Y.x) ? this.near.element : null;
      if (option && !this.isSelected(option)) {
        // Selects through the control exactly as a user's click does; the value change then slides the lens.
        option.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, cancelable: true, button: 0 }));
        (option as HTMLElement).click();
      } else this.held = false;
    }
    if (this.held) {
      if (event.type === "pointercancel") this.settle();
      else this.settleTimer = window.setTimeout(this.settle, SETTLE_MS);
    }
    this.draggedTo = null;
    this.draggedAt = null;
    this.renderer.wake();
  };

  private readonly settle = () => {
    clearTimeout(this.settleTimer);
    this.settleTimer = 0;
    if (!this.held || this.pressing) return;
    this.settling = true;
    this.fade?.reverse();
    this.renderer.wake();
  };

  private unlistenWindow() {
    window.removeEventListener("pointermove", this.onPointerMove);
    window.removeEventListener("pointerup", this.onRelease);
    window.removeEventListener("pointercancel", this.onRelease);
  }

  private clearTimers() {
    clearTimeout(this.holdTimer);
    clearTimeout(this.settleTimer);
    this.holdTimer = 0;
    this.settleTimer = 0;
  }

  // --- Renderer callbacks --------------------------------------------------------------------------------------

  private step(dt: number, reduced: boolean): boolean {
    const t = this.target;
    if (!this.active || !t) return false;
    this.stepping = true;
    try {
      if (reduced) {
        this.reset();
        return false;
      }
      let gx = t.x;
      let gy = t.y;
      let gw = t.w;
      let gh = t.h;
      if (this.draggedTo !== null) {
        if (this.nearest(this.draggedTo, this.draggedAt ?? this.Y.x)) {
          const near = this.near;
          gx = clamp(this.draggedTo, near.minX, near.maxX);
          gy = near.y;
          gw = near.w;
          gh = near.h;
        }
      } else if (this.held) {
        // Released, and neither the settle timer nor a value change has come yet: stay where the finger left it.
        gx = this.X.x;
        gy = this.Y.x;
        gw = this.W.x;
        gh = this.H.x;
      }
      const settings = this.draggedTo !== null ? SPRINGS.drag : SPRINGS.slide;
      let moving = stepSpring(this.X, gx, settings, dt);
      moving = stepSpring(this.Y, gy, settings, dt) || moving;
      moving = stepSpring(this.W, gw, settings, dt) || moving;
      moving = stepSpring(this.H, gh, settings, dt) || moving;
      const far = this.draggedTo === null && Math.hypot(this.X.x - gx, this.Y.x - gy) > 0.06 * t.w;
      const underWay = this.pressing || far || this.held;
      if (!underWay || this.settling) this.host.removeAttribute("data-glass-traveling");
      else if (this.host.hasAttribute("data-glass-moving") && !this.host.hasAttribute("data-glass-traveling"))
        this.host.setAttribute("data-glass-traveling", "");
      moving = stepSpring(this.press, underWay ? 1 : 0, SPRINGS.press, dt) || moving;
      moving = stepSpring(this.presence, this.settling ? 0 : 1, SPRINGS.press, dt) || moving;
      if (this.settling && this.presence.x < 0.02) {
        this.reset();
        return false;
      }
      if (!moving && !this.pressing && !this.held) this.reset();
      return moving;
    } finally {
      this.stepping = false;
    }
  }

  private lens(): GlassLens | null {
    const t = this.target;
    if (!this.active || !t) return null;
    const presence = clamp(this.presence.x, 0, 1.15);
    if (presence < 0.02) return null;
    const n = clamp(this.press.x, -0.12, 1.15);
    const r = clamp(this.press.x);
    const a = 1 - r;
    const H = this.H.x;
    const s = Math.max(t.h, H);
    this.mTop = Math.round(s * 0.3 + 6);
    this.mBottom = Math.round(s * 1.1 + 8);
    const hostRect = this.host.getBoundingClientRect();
    const lens = this.record;
    lens.top = -this.mTop;
    lens.width = this.host.offsetWidth + 2 * SIDE;
    lens.height = this.host.offsetHeight + this.mTop + this.mBottom;
    lens.unit = (H / 80) * presence;
    lens.cx = SIDE + this.X.x;
    lens.cy = this.mTop + this.Y.x;
    lens.hx = (this.W.x / 2) * (1 + 0.12 * n) * presence;
    lens.hy = (H / 2) * (1 + 0.35 * n) * presence;
    // Lengths of the design: 80 units high, lengths scaled by 0.9.
    lens.bevel = lerp(80 * 0.42, 62 * 0.9, r);
    lens.shadow = 0.12 * lerp(0.55, 1, r);
    lens.shadowSoftness = 34 * 0.9 * lerp(0.6, 1, r);
    lens.shadowOffset = 22 * 0.9 * lerp(0.5, 1, r);
    lens.strength = r;
    const refraction = lens.refraction;
    refraction.refract = lerp(6, 37, r) * 0.9 * lerp(0.06, 1, r);
    refraction.magnify = 0.12 * r;
    refraction.dispersion = 0.12 * r;
    refraction.blurCenter = lerp(0.35, 4, a);
    refraction.blurEdge = lerp(2.2, 4, a);
    refraction.frost = a;
    lens.reflection.height = s;
    lens.screenX = hostRect.left + this.X.x;
    lens.screenY = hostRect.top + this.Y.x;
    return lens;
  }

  private drawn() {
    if (this.active && !this.host.hasAttribute("data-glass-moving")) {
      // The CSS highlight hides only once the glass that replaces it is on screen.
      this.host.setAttribute("data-glass-moving", "");
      this.host.setAttribute("data-glass-traveling", "");
    }
  }

  private lost() {
    this.clearTimers();
    this.pointerId = -1;
    this.pressing = false;
    this.unlistenWindow();
    this.draggedTo = null;
    this.draggedAt = null;
    this.reset();
  }

  /** The back picture's label colour: the selected label colour unless the label's own contrasts more with the host. */
  private readonly choose = (color: string): string => {
    const host = this.hostColor;
    const contrast = (text: string) => {
      const [r, g, b, alpha] = this.renderer.resolveColor(text);
      const l1 = luminance([lerp(host[0], r, alpha), lerp(host[1], g, alpha), lerp(host[2], b, alpha)]);
      const l2 = luminance(host);
      return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);
    };
    return contrast(this.labelColor) >= contrast(color) ? this.labelColor : color;
  };
}
