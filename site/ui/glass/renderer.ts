// The page's one glass renderer: a hidden WebGL2 canvas that draws each lens in turn with the glass program and
// copies it into the lens's own canvas, the one animation-frame loop that steps every lens and sleeps when
// nothing moves, the pictures the program samples, and the cursor and press lights.
import { FRAGMENT_SHADER, UNIFORMS, VERTEX_SHADER } from "./shader.ts";
import { clamp, lerp, smoothstep, stepSpring, type SpringState } from "./spring.ts";

export type Rgb = [number, number, number];
export type Rgba = [number, number, number, number];

/** What a lens looks like this frame. Lengths in CSS px unless marked. */
export interface GlassLens {
  /** The lens canvas's box, relative to the host. */
  left: number;
  top: number;
  width: number;
  height: number;
  /** CSS px per design unit. */
  unit: number;
  /** The lens centre from the box's top-left corner. */
  cx: number;
  cy: number;
  /** Half width and half height of the body. */
  hx: number;
  hy: number;
  radius: number;
  /** Design units. */
  bevel: number;
  shadow: number;
  shadowSoftness: number;
  shadowOffset: number;
  /** 0 at rest, 1 fully lifted. */
  strength: number;
  color: Rgb;
  surface: Rgb;
  refraction: {
    paint: (back: CanvasRenderingContext2D, front: CanvasRenderingContext2D) => void;
    refract: number;
    magnify: number;
    dispersion: number;
    blurCenter: number;
    blurEdge: number;
    frost: number;
  };
  reflection: { height: number; paint: (ctx: CanvasRenderingContext2D, reach: number) => void };
  cursorLight: boolean;
  pointerLight: boolean;
  /** The lens centre in viewport px. */
  screenX: number;
  screenY: number;
}

/** What a lens registers with the renderer. */
export interface LensClient {
  canvas: HTMLCanvasElement;
  ctx: CanvasRenderingContext2D;
  /** Set by the owner to ask for a draw with fresh pictures. */
  dirty: boolean;
  /** Whether the host is on screen; a hidden client is stepped but not drawn. */
  visible: boolean;
  /** Set by the renderer to force a draw with fresh pictures. */
  repaint: boolean;
  step: (dt: number, reducedMotion: boolean) => boolean;
  lens: (refresh: boolean) => GlassLens | null;
  drawn: () => void;
  lost: () => void;
}

export const MIRROR = {
  line: 1,
  band: 0.7,
  depth: 0.58,
  fall: 1,
  soft: 1,
  gain: 1.8,
  dim: 0.65,
  under: 0.08,
  underFull: 0.24,
  reach: 0.55,
  reachMin: 24,
  reachMax: 96,
  near: 0.25,
  mid: 0.35,
  far: 0.4,
  bounce: 0.6,
  tint: 1,
} as const;

export const LIGHT = {
  strength: 0.3,
  strengthDark: 0.16,
  press: 1,
  size: 0.9,
  sizeMin: 36,
  sizeMax: 180,
  rise: 0.24,
  riseBounce: 0.2,
  fade: 0.42,
} as const;

const RISE = { omega: (2 * Math.PI) / LIGHT.rise, zeta: clamp(1 - LIGHT.riseBounce, 0.05, 1) };
const FADE = { omega: (2 * Math.PI) / LIGHT.fade, zeta: 1 };
const CACHE_ENTRIES = 12;
const BACKDROP_MS = 120;
const AROUND_MS = 400;
const AROUND_DEFER_MS = 2000;

interface Slot {
  texture: WebGLTexture | null;
  w: number;
  h: number;
}

interface Pictures {
  back: HTMLCanvasElement;
  backCtx: CanvasRenderingContext2D;
  front: HTMLCanvasElement | null;
  frontCtx: CanvasRenderingContext2D | null;
  stamp: number;
}

interface Around {
  slot: Slot;
  w: number;
  h: number;
  time: number;
  left: number;
  top: number;
  reach: number;
  due: boolean;
  busy: boolean;
  timer: number;
}

interface Light {
  glow: SpringState;
  x: number;
  y: number;
  pressed: boolean;
  byKey: boolean;
  screenX: number;
  screenY: number;
  hx: number;
  hy: number;
}

interface Records {
  back: Slot;
  front: Slot;
  paintedW: number;
  paintedH: number;
  paintedAt: number;
  around: Around | null;
  light: Light | null;
  values: Float32Array;
  hasValues: boolean;
  box: Float64Array;
  hasBox: boolean;
}

const COUNT = UNIFORMS.length;
const INDEX = Object.fromEntries(UNIFORMS.map(([name], i) => [name, i * 4])) as Record<(typeof UNIFORMS)[number][0], number>;

const dprOf = () => Math.min(window.devicePixelRatio || 1, 2);
const CACHEABLE = /^(#[0-9a-f]{3,8}|(rgb|rgba|hsl|hsla|hwb|lab|lch|oklab|oklch|color)\([^()]*\)|black|white|transparent)$/i;
const KEYS = new Set([" ", "Enter"]);

export class GlassRenderer {
  private readonly clients = new Set<LensClient>();
  /** The clients in insertion order, walked by index so a frame allocates nothing. */
  private readonly order: LensClient[] = [];
  private readonly records = new Map<LensClient, Records>();
  private readonly pictures = new Map<string, Pictures>();
  private stamps = 0;
  private readonly locations: (WebGLUniformLocation | null)[];
  private readonly uploaded = new Float32Array(COUNT * 4);
  private readonly everUploaded = new Uint8Array(COUNT);
  /** The uniform list being collected for the current draw. */
  private readonly values = new Float32Array(COUNT * 4);
  private readonly colors = new Map<string, Rgba>();

  private pending = 0;
  private previous = 0;
  private previousAnimated = false;
  private pressChanged = false;
  private lost = false;
  /** Something moves in this frame: surroundings pictures painted now wait until it stops. */
  private motion = false;
  private readonly painted: Around[] = [];
  private readonly cursor = { x: 0, y: 0, active: false, moved: false, mix: 0 };
  private readonly press = { x: 0, y: 0, element: null as Element | null, id: -1 };
  private readonly reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");

  constructor(
    private readonly canvas: HTMLCanvasElement,
    private readonly gl: WebGL2RenderingContext,
    program: WebGLProgram,
    private readonly aroundCanvas: HTMLCanvasElement,
    private readonly aroundCtx: CanvasRenderingContext2D,
    private readonly colorCtx: CanvasRenderingContext2D | null,
    private readonly emptyMip: WebGLTexture | null,
    private readonly emptyPlain: WebGLTexture | null,
  ) {
    this.locations = UNIFORMS.map(([name]) => gl.getUniformLocation(program, name));
    this.listen();
  }

  add(client: LensClient) {
    if (this.clients.has(client)) return;
    this.clients.add(client);
    this.order.push(client);
    this.wake();
  }

  remove(client: LensClient) {
    if (!this.clients.delete(client)) return;
    this.order.splice(this.order.indexOf(client), 1);
    const records = this.records.get(client);
    this.records.delete(client);
    if (!records) return;
    const gl = this.gl;
    gl.deleteTexture(records.back.texture);
    gl.deleteTexture(records.front.texture);
    if (records.around) {
      gl.deleteTexture(records.around.slot.texture);
      if (records.around.timer) clearTimeout(records.around.timer);
    }
  }

  /** Asks for one animation frame. */
  wake = () => {
    if (this.pending || this.lost) return;
    this.pending = requestAnimationFrame(this.frame);
  };

  /** A CSS colour as [r, g, b, a] in 0 to 1. */
  resolveColor(text: string): Rgba {
    const ctx = this.colorCtx;
    if (!ctx) return [1, 1, 1, 1];
    const cacheable = CACHEABLE.test(text.trim()) && !/currentcolor/i.test(text);
    const known = cacheable ? this.colors.get(text) : undefined;
    if (known) return [known[0], known[1], known[2], known[3]];
    const span = document.createElement("span");
    span.style.color = text;
    document.body.append(span);
    const computed = getComputedStyle(span).color;
    span.remove();
    ctx.clearRect(0, 0, 1, 1);
    ctx.fillStyle = "rgba(0, 0, 0, 0)";
    ctx.fillStyle = computed;
    ctx.fillRect(0, 0, 1, 1);
    const d = ctx.getImageData(0, 0, 1, 1).data;
    const result: Rgba = [d[0] / 255, d[1] / 255, d[2] / 255, d[3] / 255];
    if (cacheable) {
      if (this.colors.size > 400) this.colors.clear();
      this.colors.set(text, [...result]);
    }
    return result;
  }

  // --- Frame loop ----------------------------------------------------------------------------------------------

  private readonly frame = (ts: number) => {
    this.pending = 0;
    if (this.lost) return;
    const dt = this.previous ? Math.min((ts - this.previous) / 1000, 1 / 30) : 1 / 60;
    this.previous = ts;
    const reduced = this.reducedMotion.matches;

    const cursor = this.cursor;
    const goal = cursor.active && !reduced ? 1 : 0;
    const before = cursor.mix;
    cursor.mix += (goal - cursor.mix) * Math.min(1, 6 * dt);
    if (Math.abs(goal - cursor.mix) < 0.002) cursor.mix = goal;
    const cursorChanged = cursor.moved || cursor.mix !== before;
    cursor.moved = false;
    let animating = cursor.mix !== goal;
    this.motion = this.previousAnimated || animating;

    for (let i = 0; i < this.order.length; i++) {
      const client = this.order[i];
      const moved = client.step(dt, reduced);
      const glow = this.stepLight(client, dt, reduced);
      if (moved || glow) {
        animating = true;
        this.motion = true;
      }
      if (this.lost) return;
      if (!client.visible) continue;
      if (moved || glow || client.dirty || client.repaint || cursorChanged) {
        const dirty = client.dirty;
        const repaint = client.repaint;
        client.dirty = false;
        client.repaint = false;
        this.draw(client, dirty, moved || dirty || repaint);
      }
    }
    if (this.pressChanged) {
      animating = true;
      this.pressChanged = false;
    }
    // A picture of the surroundings painted while something moved may show it mid-way: paint it again later.
    if (animating) for (let i = 0; i < this.painted.length; i++) this.painted[i].busy = true;
    this.painted.length = 0;
    this.previousAnimated = animating;
    if (animating) {
      this.wake();
      return;
    }
    if (!this.pending) this.previous = 0;
    let again = false;
    for (let i = 0; i < this.order.length; i++) {
      const around = this.records.get(this.order[i])?.around;
      if (!around?.busy) continue;
      around.busy = false;
      around.due = true;
      around.time = 0;
      this.order[i].repaint = true;
      again = true;
    }
    if (again) this.wake();
  };

  // --- Drawing one lens ----------------------------------------------------------------------------------------

  private recordsOf(client: LensClient): Records {
    let records = this.records.get(client);
    if (!records) {
      records = {
        back: { texture: null, w: 0, h: 0 },
        front: { texture: null, w: 0, h: 0 },
        paintedW: 0,
        paintedH: 0,
        paintedAt: 0,
        around: null,
        light: null,
        values: new Float32Array(COUNT * 4),
        hasValues: false,
        box: new Float64Array(4),
        hasBox: false,
      };
      this.records.set(client, records);
    }
    return records;
  }

  private draw(client: LensClient, refresh: boolean, repaint: boolean) {
    const lens = client.lens(refresh);
    const records = this.recordsOf(client);
    const canvas = client.canvas;
    if (!lens || lens.width < 2 || lens.height < 2) {
      client.ctx.clearRect(0, 0, canvas.width, canvas.height);
      records.hasValues = false;
      return;
    }
    const box = records.box;
    if (!records.hasBox || box[0] !== lens.left || box[1] !== lens.top || box[2] !== lens.width || box[3] !== lens.height) {
      box[0] = lens.left;
      box[1] = lens.top;
      box[2] = lens.width;
      box[3] = lens.height;
      records.hasBox = true;
      canvas.style.left = `${lens.left}px`;
      canvas.style.top = `${lens.top}px`;
      canvas.style.width = `${lens.width}px`;
      canvas.style.height = `${lens.height}px`;
    }
    const dpr = dprOf();
    const W = Math.max(2, Math.round(lens.width * dpr));
    const H = Math.max(2, Math.round(lens.height * dpr));
    if (canvas.width !== W || canvas.height !== H) {
      canvas.width = W;
      canvas.height = H;
      records.hasValues = false;
    }

    const now = performance.now();
    let pictures: Pictures | null = null;
    const fresh = !repaint && records.paintedW === W && records.paintedH === H && now - records.paintedAt < BACKDROP_MS;
    if (!fresh) {
      pictures = this.picturesFor(W, H, W, H);
      const back = pictures.backCtx;
      const front = pictures.frontCtx!;
      for (const ctx of [back, front]) {
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.clearRect(0, 0, W, H);
        ctx.scale(dpr, dpr);
      }
      try {
        lens.refraction.paint(back, front);
      } catch {
        // a painter never breaks the frame
      }
      records.paintedW = W;
      records.paintedH = H;
      records.paintedAt = now;
    }

    const around = this.surroundings(client, lens, records, refresh, now);
    this.collect(client, lens, records, W, H, dpr);
    if (!pictures && !around && records.hasValues && sameValues(this.values, records.values)) return;
    records.values.set(this.values);
    records.hasValues = true;

    const gl = this.gl;
    if (this.canvas.width < W) this.canvas.width = W;
    if (this.canvas.height < H) this.canvas.height = H;
    gl.viewport(0, 0, W, H);
    gl.activeTexture(gl.TEXTURE0);
    if (pictures) this.upload(records.back, pictures.back, true);
    else gl.bindTexture(gl.TEXTURE_2D, records.back.texture ?? this.emptyMip);
    gl.activeTexture(gl.TEXTURE1);
    if (pictures) this.upload(records.front, pictures.front!, false);
    else gl.bindTexture(gl.TEXTURE_2D, records.front.texture ?? this.emptyPlain);
    gl.activeTexture(gl.TEXTURE2);
    if (around) this.upload(records.around!.slot, this.aroundCanvas, true);
    else gl.bindTexture(gl.TEXTURE_2D, (this.reflectionOn(lens) && records.around?.slot.texture) || this.emptyMip);
    this.uploadUniforms();
    gl.drawArrays(gl.TRIANGLES, 0, 3);

    // Copied at once, in the same task, so the hidden canvas's buffer need not be preserved.
    client.ctx.clearRect(0, 0, W, H);
    client.ctx.drawImage(this.canvas, 0, this.canvas.height - H, W, H, 0, 0, W, H);
    client.drawn();
  }

  private reflectionOn(lens: GlassLens): boolean {
    return lens.strength * clamp((1 - lens.refraction.frost) / 0.4) > 0.001;
  }

  /** The picture canvases for a size, shared by lenses of equal size; the least recently used of 12 goes. */
  private picturesFor(w: number, h: number, fw: number, fh: number): Pictures {
    const key = `${w}x${h}/${fw}x${fh}`;
    let entry = this.pictures.get(key);
    if (!entry) {
      if (this.pictures.size >= CACHE_ENTRIES) {
        let oldest: string | null = null;
        let stamp = Infinity;
        for (const [k, e] of this.pictures)
          if (e.stamp < stamp) {
            stamp = e.stamp;
            oldest = k;
          }
        const gone = this.pictures.get(oldest!)!;
        this.pictures.delete(oldest!);
        gone.back.width = gone.back.height = 0;
        if (gone.front) gone.front.width = gone.front.height = 0;
      }
      const back = document.createElement("canvas");
      back.width = w;
      back.height = h;
      entry = { back, backCtx: back.getContext("2d")!, front: null, frontCtx: null, stamp: 0 };
      this.pictures.set(key, entry);
    }
    if (!entry.front && fw > 0 && fh > 0) {
      const front = document.createElement("canvas");
      front.width = fw;
      front.height = fh;
      entry.front = front;
      entry.frontCtx = front.getContext("2d")!;
    }
    entry.stamp = ++this.stamps;
    return entry;
  }

  private upload(slot: Slot, source: HTMLCanvasElement, mipmapped: boolean) {
    const gl = this.gl;
    const w = source.width;
    const h = source.height;
    if (!slot.texture || slot.w !== w || slot.h !== h) {
      gl.deleteTexture(slot.texture);
      slot.texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, slot.texture);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, mipmapped ? gl.LINEAR_MIPMAP_LINEAR : gl.LINEAR);
      gl.texStorage2D(gl.TEXTURE_2D, mipmapped ? Math.floor(Math.log2(Math.max(w, h))) + 1 : 1, gl.RGBA8, w, h);
      slot.w = w;
      slot.h = h;
    } else gl.bindTexture(gl.TEXTURE_2D, slot.texture);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, gl.RGBA, gl.UNSIGNED_BYTE, source);
    if (mipmapped) gl.generateMipmap(gl.TEXTURE_2D);
  }

  /** Paints the picture of the surroundings when it is due and may be, and sets its uniforms; true when painted. */
  private surroundings(client: LensClient, lens: GlassLens, records: Records, refresh: boolean, now: number): boolean {
    const on = this.reflectionOn(lens);
    const reach = clamp(lens.reflection.height * MIRROR.reach, MIRROR.reachMin, MIRROR.reachMax);
    const unit = lens.unit;
    if (refresh && !on && records.around) records.around.due = true;
    let painted = false;
    if (on) {
      const around = (records.around ??= {
        slot: { texture: null, w: 0, h: 0 },
        w: 0,
        h: 0,
        time: 0,
        left: 0,
        top: 0,
        reach: 0,
        due: true,
        busy: false,
        timer: 0,
      });
      const w = Math.max(2, Math.ceil((lens.width + 2 * reach) * 0.5));
      const h = Math.max(2, Math.ceil((lens.height + 2 * reach) * 0.5));
      if (refresh || w !== around.w || h !== around.h || reach !== around.reach) around.due = true;
      if (around.due) {
        const exists = around.slot.texture !== null;
        const age = now - around.time;
        if (exists && this.motion && age < AROUND_DEFER_MS) around.busy = true;
        else if (exists && age < AROUND_MS) {
          if (!around.timer)
            around.timer = window.setTimeout(() => {
              around.timer = 0;
              if (this.records.get(client)?.around === around) {
                client.repaint = true;
                this.wake();
              }
            }, AROUND_MS - age);
        } else {
          around.due = false;
          const canvas = this.aroundCanvas;
          if (canvas.width !== w) canvas.width = w;
          if (canvas.height !== h) canvas.height = h;
          const ctx = this.aroundCtx;
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.clearRect(0, 0, w, h);
          ctx.setTransform(0.5, 0, 0, 0.5, 0.5 * reach, 0.5 * reach);
          try {
            lens.reflection.paint(ctx, reach);
          } catch {
            // a painter never breaks the frame
          }
          around.w = w;
          around.h = h;
          around.time = now;
          around.left = lens.left;
          around.top = lens.top;
          around.reach = reach;
          this.painted.push(around);
          painted = true;
        }
      }
    }
    const v = this.values;
    const around = records.around;
    if (on && around) {
      put4(v, INDEX.uAroundBox, (around.left - lens.left - around.reach) / unit, (around.top - lens.top - around.reach) / unit, around.w / 0.5 / unit, around.h / 0.5 / unit);
      v[INDEX.uAroundScale] = 0.5 * unit;
      v[INDEX.uReach] = reach / unit;
    } else {
      put4(v, INDEX.uAroundBox, 0, 0, 1, 1);
      v[INDEX.uAroundScale] = 1;
      v[INDEX.uReach] = 0;
    }
    return painted;
  }

  /** Collects every uniform of the draw except the three of the surroundings. */
  private collect(client: LensClient, lens: GlassLens, records: Records, W: number, H: number, dpr: number) {
    const v = this.values;
    const unit = lens.unit;
    const s = lens.strength;
    const r = lens.refraction;
    const n = clamp((1 - r.frost) / 0.4);
    const amount = s * n;
    const reach = clamp(lens.reflection.height * MIRROR.reach, MIRROR.reachMin, MIRROR.reachMax);
    const sum = MIRROR.near + MIRROR.mid + MIRROR.far;
    put4(v, INDEX.uSize, W, H, 0, 0);
    put4(v, INDEX.uUnit, unit * dpr, 0, 0, 0);
    put4(v, INDEX.uDevicePx, 1 / (unit * dpr), 0, 0, 0);
    put4(v, INDEX.uCenter, lens.cx / unit, lens.cy / unit, 0, 0);
    put4(v, INDEX.uHalf, Math.max(lens.hx / unit, 0.5), Math.max(lens.hy / unit, 0.5), 0, 0);
    const corner = Math.max(0, Math.min(lens.radius, lens.hx - 0.5, lens.hy - 0.5)) / unit;
    put4(v, INDEX.uCorners, corner, corner, corner, corner);
    put4(v, INDEX.uBevel, Math.max(lens.bevel, 2), 0, 0, 0);
    put4(v, INDEX.uRefract, r.refract, 0, 0, 0);
    put4(v, INDEX.uMag, r.magnify, 0, 0, 0);
    put4(v, INDEX.uDisp, r.dispersion, 0, 0, 0);
    put4(v, INDEX.uBlurCenter, r.blurCenter, 0, 0, 0);
    put4(v, INDEX.uBlurEdge, r.blurEdge, 0, 0, 0);
    put4(v, INDEX.uBlurShift, Math.log2(Math.max((unit * dpr) / 2.27, 0.001)), 0, 0, 0);
    put4(v, INDEX.uFrost, r.frost, 0, 0, 0);
    put4(v, INDEX.uBendCurve, 1.6, 0, 0, 0);
    put4(v, INDEX.uEdgeBand, 0.35, 0, 0, 0);
    put4(v, INDEX.uRim, 0.55 * s, 0, 0, 0);
    put4(v, INDEX.uCaustic, 0.08 * s, 0, 0, 0);
    put4(v, INDEX.uInner, 0.1 * s, 0, 0, 0);
    put4(v, INDEX.uTopRefl, 0.3 * s, 0, 0, 0);
    put4(v, INDEX.uTopBase, 0.02 * s, 0, 0, 0);
    put4(v, INDEX.uRimWidth, 1, 0, 0, 0);
    put4(v, INDEX.uFresnel, 0.02, 0, 0, 0);
    put4(
      v,
      INDEX.uMirror,
      MIRROR.line * amount,
      MIRROR.band * amount,
      (MIRROR.depth * Math.max(1, Math.min(lens.hx, lens.hy, reach))) / unit,
      MIRROR.dim,
    );
    put4(v, INDEX.uSoft, (MIRROR.soft * reach) / unit, 0, 0, 0);
    put4(v, INDEX.uSeen, MIRROR.near / sum, MIRROR.mid / sum, MIRROR.far / sum, MIRROR.gain);
    put4(v, INDEX.uBounce, MIRROR.bounce, MIRROR.tint * n, 0, 0);
    put4(v, INDEX.uFall, MIRROR.fall, 0, 0, 0);
    put4(v, INDEX.uUnder, MIRROR.under, MIRROR.underFull, 0, 0);
    put4(v, INDEX.uShadow, lens.shadow * s, 0, 0, 0);
    put4(v, INDEX.uShadowSoft, lens.shadowSoftness, 0, 0, 0);
    put4(v, INDEX.uShadowOffset, lens.shadowOffset, 0, 0, 0);
    put4(v, INDEX.uSurface, lens.surface[0], lens.surface[1], lens.surface[2], 0);
    put4(v, INDEX.uColor, lens.color[0], lens.color[1], lens.color[2], 0);

    const mix = lens.cursorLight ? this.cursor.mix : 0;
    let aim = -Math.PI / 2;
    const dx = this.cursor.x - lens.screenX;
    const dy = this.cursor.y - lens.screenY;
    if (mix > 0 && Math.hypot(dx, dy) > 0.5) aim = ((Math.round((Math.atan2(dy, dx) * 360) / Math.PI) / 2) * Math.PI) / 180;
    put4(v, INDEX.uLightDir, Math.cos(aim), Math.sin(aim), 0, 0);
    put4(v, INDEX.uLightMix, mix, 0, 0, 0);
    this.pressLight(client, lens, records, unit);
  }

  private uploadUniforms() {
    const gl = this.gl;
    const v = this.values;
    const last = this.uploaded;
    for (let i = 0; i < COUNT; i++) {
      const o = i * 4;
      const size = UNIFORMS[i][1];
      if (this.everUploaded[i] && last[o] === v[o] && last[o + 1] === v[o + 1] && last[o + 2] === v[o + 2] && last[o + 3] === v[o + 3]) continue;
      this.everUploaded[i] = 1;
      last[o] = v[o];
      last[o + 1] = v[o + 1];
      last[o + 2] = v[o + 2];
      last[o + 3] = v[o + 3];
      const at = this.locations[i];
      if (size === 1) gl.uniform1f(at, v[o]);
      else if (size === 2) gl.uniform2f(at, v[o], v[o + 1]);
      else if (size === 3) gl.uniform3f(at, v[o], v[o + 1], v[o + 2]);
      else gl.uniform4f(at, v[o], v[o + 1], v[o + 2], v[o + 3]);
    }
  }

  // --- Press light ---------------------------------------------------------------------------------------------

  private pressLight(client: LensClient, lens: GlassLens, records: Records, unit: number) {
    const v = this.values;
    if (lens.pointerLight === false) {
      put4(v, INDEX.uLight, 0, 0, 1, 0);
      return;
    }
    const light = (records.light ??= {
      glow: { x: 0, v: 0 },
      x: 0,
      y: 0,
      pressed: false,
      byKey: false,
      screenX: 0,
      screenY: 0,
      hx: 0,
      hy: 0,
    });
    light.screenX = lens.screenX;
    light.screenY = lens.screenY;
    light.hx = lens.hx;
    light.hy = lens.hy;
    const press = this.press;
    const pressed =
      light.pressed ||
      (press.id !== -1 &&
        Math.abs(press.x - lens.screenX) <= lens.hx &&
        Math.abs(press.y - lens.screenY) <= lens.hy &&
        this.insideEnabledHost(press.element, client.canvas.parentElement));
    if (pressed !== light.pressed) {
      this.pressChanged = true;
      if (pressed) {
        light.x = press.x - lens.screenX;
        light.y = press.y - lens.screenY;
      }
      light.pressed = pressed;
    }
    const g = clamp(light.glow.x);
    if (g <= 0) {
      put4(v, INDEX.uLight, 0, 0, 1, 0);
      return;
    }
    const lum = 0.2126 * lens.surface[0] + 0.7152 * lens.surface[1] + 0.0722 * lens.surface[2];
    const size = clamp(LIGHT.size * 2 * Math.max(lens.hx, lens.hy), LIGHT.sizeMin, LIGHT.sizeMax);
    put4(
      v,
      INDEX.uLight,
      light.x / unit,
      light.y / unit,
      size / unit,
      g * clamp(lerp(LIGHT.strengthDark, LIGHT.strength, smoothstep(0.25, 0.6, lum))),
    );
  }

  private insideEnabledHost(element: Element | null, host: Element | null): boolean {
    if (!element || !host || !host.contains(element)) return false;
    return !host.matches(":disabled") && !host.hasAttribute("data-disabled") && host.getAttribute("aria-disabled") !== "true";
  }

  private stepLight(client: LensClient, dt: number, reduced: boolean): boolean {
    const light = this.records.get(client)?.light;
    if (!light) return false;
    const target = light.pressed || light.byKey ? LIGHT.press : 0;
    if (reduced) {
      const changed = light.glow.x !== target || light.glow.v !== 0;
      light.glow.x = target;
      light.glow.v = 0;
      return changed;
    }
    return stepSpring(light.glow, target, target > light.glow.x ? RISE : FADE, dt);
  }

  // --- Listeners -----------------------------------------------------------------------------------------------

  private listen() {
    const passive = { passive: true };
    const capture = { capture: true, passive: true };
    const cursor = this.cursor;
    const press = this.press;

    window.addEventListener(
      "pointermove",
      (event) => {
        if (event.pointerType !== "mouse") return;
        cursor.x = event.clientX;
        cursor.y = event.clientY;
        cursor.active = true;
        cursor.moved = true;
        this.wake();
      },
      passive,
    );
    document.documentElement.addEventListener(
      "pointerleave",
      () => {
        cursor.active = false;
        cursor.moved = true;
        this.wake();
      },
      passive,
    );

    window.addEventListener(
      "pointerdown",
      (event) => {
        if (event.button !== 0) return;
        press.x = event.clientX;
        press.y = event.clientY;
        press.element = event.target instanceof Element ? event.target : null;
        press.id = event.pointerId;
        cursor.moved = true;
        this.wake();
      },
      capture,
    );
    window.addEventListener(
      "pointermove",
      (event) => {
        if (event.pointerId !== press.id) return;
        press.x = event.clientX;
        press.y = event.clientY;
        press.element = event.target instanceof Element ? event.target : null;
        cursor.moved = true;
        this.wake();
      },
      capture,
    );
    const release = (event: PointerEvent) => {
      if (event.pointerId !== press.id) return;
      press.id = -1;
      for (const records of this.records.values()) if (records.light) records.light.pressed = false;
      cursor.moved = true;
      this.wake();
    };
    window.addEventListener("pointerup", release, capture);
    window.addEventListener("pointercancel", release, capture);

    window.addEventListener(
      "keydown",
      (event) => {
        if (!KEYS.has(event.key) || event.repeat) return;
        const focused = document.activeElement;
        for (const [client, records] of this.records) {
          const light = records.light;
          if (!light) continue;
          const lit = !!focused && focused.contains(client.canvas);
          if (lit && !light.byKey && !light.pressed) {
            light.x = 0;
            light.y = 0;
          }
          light.byKey = lit;
        }
        this.wake();
      },
      capture,
    );
    const unlight = (event: Event) => {
      if (event instanceof KeyboardEvent && !KEYS.has(event.key)) return;
      for (const records of this.records.values()) if (records.light) records.light.byKey = false;
      this.wake();
    };
    window.addEventListener("keyup", unlight, capture);
    window.addEventListener("focusout", unlight, capture);

    const invalidate = () => {
      for (let i = 0; i < this.order.length; i++) this.order[i].dirty = true;
      this.wake();
    };
    new MutationObserver(invalidate).observe(document.documentElement, { attributes: true, attributeFilter: ["class", "data-theme", "style"] });
    new MutationObserver(invalidate).observe(document.body, { attributes: true, attributeFilter: ["data-theme"], subtree: true });
    window.matchMedia("(prefers-color-scheme: dark)").addEventListener("change", invalidate);
    window.addEventListener("resize", invalidate, passive);

    this.canvas.addEventListener("webglcontextlost", () => {
      this.lost = true;
      if (this.pending) cancelAnimationFrame(this.pending);
      this.pending = 0;
      for (let i = 0; i < this.order.length; i++) {
        const client = this.order[i];
        client.lost();
        client.ctx.clearRect(0, 0, client.canvas.width, client.canvas.height);
      }
      if (kept === this) kept = undefined;
    });
  }
}

function put4(v: Float32Array, at: number, a: number, b: number, c: number, d: number) {
  v[at] = a;
  v[at + 1] = b;
  v[at + 2] = c;
  v[at + 3] = d;
}

function sameValues(a: Float32Array, b: Float32Array): boolean {
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// --- Creation ----------------------------------------------------------------------------------------------------

function compile(gl: WebGL2RenderingContext, type: number, source: string): WebGLShader | null {
  const shader = gl.createShader(type);
  if (!shader) return null;
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  return shader;
}

function emptyTexture(gl: WebGL2RenderingContext, mipmapped: boolean): WebGLTexture | null {
  const texture = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, mipmapped ? gl.LINEAR_MIPMAP_LINEAR : gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
  if (mipmapped) gl.generateMipmap(gl.TEXTURE_2D);
  return texture;
}

interface Begun {
  canvas: HTMLCanvasElement;
  gl: WebGL2RenderingContext;
  vertex: WebGLShader;
  fragment: WebGLShader;
  program: WebGLProgram;
}

// The context, and the program handed to the GPU to build. Nothing here waits for the build: asking for the link
// status does, so that waits for the second half, which a caller with time to spare can run a task later.
function begin(): Begun | null {
  const canvas = document.createElement("canvas");
  const gl = canvas.getContext("webgl2", { alpha: true, premultipliedAlpha: true, antialias: false });
  if (!gl) return null;
  const vertex = compile(gl, gl.VERTEX_SHADER, VERTEX_SHADER);
  const fragment = compile(gl, gl.FRAGMENT_SHADER, FRAGMENT_SHADER);
  const program = gl.createProgram();
  if (!vertex || !fragment || !program) return null;
  gl.attachShader(program, vertex);
  gl.attachShader(program, fragment);
  gl.linkProgram(program);
  gl.flush();
  return { canvas, gl, vertex, fragment, program };
}

function finish({ canvas, gl, vertex, fragment, program }: Begun): GlassRenderer | null {
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
    for (const shader of [vertex, fragment])
      if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) console.warn("[liquid-glass] shader failed to compile", gl.getShaderInfoLog(shader));
    return null;
  }
  gl.useProgram(program);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 3, -1, -1, 3]), gl.STATIC_DRAW);
  const a = gl.getAttribLocation(program, "a");
  gl.enableVertexAttribArray(a);
  gl.vertexAttribPointer(a, 2, gl.FLOAT, false, 0, 0);

  const aroundCanvas = document.createElement("canvas");
  const aroundCtx = aroundCanvas.getContext("2d");
  if (!aroundCtx) return null;
  const colorCanvas = document.createElement("canvas");
  colorCanvas.width = colorCanvas.height = 1;
  const colorCtx = colorCanvas.getContext("2d", { willReadFrequently: true });

  const emptyMip = emptyTexture(gl, true);
  const emptyPlain = emptyTexture(gl, false);
  gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, true);
  gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
  gl.uniform1i(gl.getUniformLocation(program, "uBack"), 0);
  gl.uniform1i(gl.getUniformLocation(program, "uFront"), 1);
  gl.uniform1i(gl.getUniformLocation(program, "uAround"), 2);
  return new GlassRenderer(canvas, gl, program, aroundCanvas, aroundCtx, colorCtx, emptyMip, emptyPlain);
}

/** Undefined until first asked for; null once creation failed, for the rest of the page. */
let kept: GlassRenderer | null | undefined;
/** A creation begun ahead of the first use, or null when that already failed. */
let begun: Begun | null | undefined;

const noPage = () => typeof window === "undefined" || typeof document === "undefined";

/** Begins making the page's renderer ahead of its first use, so that the use itself waits less. */
export function beginGlassRenderer(): void {
  if (noPage() || kept !== undefined || begun !== undefined) return;
  try {
    begun = begin();
  } catch {
    begun = null;
  }
}

/** The page's glass renderer, made on first use; null without a window or when it cannot be made. */
export function getGlassRenderer(): GlassRenderer | null {
  if (noPage()) return null;
  if (kept === undefined) {
    try {
      const started = begun === undefined ? begin() : begun;
      kept = started && finish(started);
    } catch {
      kept = null;
    }
    begun = undefined;
  }
  return kept;
}
