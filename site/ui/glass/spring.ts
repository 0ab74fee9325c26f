// Every movement of the glass lens is a damped spring, stepped by the oscillator's exact solution over the frame's
// time step, so it moves the same at any frame rate and never blows up on a long step.

export interface SpringState {
  /** Current value. */
  x: number;
  /** Velocity, value units per second. */
  v: number;
}

export interface SpringSettings {
  /** Natural angular frequency, radians per second. */
  omega: number;
  /** Damping ratio. */
  zeta: number;
}

export const SPRINGS = {
  press: { omega: 16, zeta: 0.6 },
  slide: { omega: 14, zeta: 0.75 },
  drag: { omega: 40, zeta: 0.999 },
} as const satisfies Record<string, SpringSettings>;

/** Moves the state towards the target by dt seconds; false once settled, with x on the target and v 0. */
export function stepSpring(state: SpringState, target: number, { omega, zeta }: SpringSettings, dt: number): boolean {
  const a = state.x - target;
  const v = state.v;
  let x: number;
  let nv: number;
  if (zeta > 0.9995) {
    const r = v + omega * a;
    const e = Math.exp(-omega * dt);
    x = target + (a + r * dt) * e;
    nv = (v - omega * r * dt) * e;
  } else {
    const wd = omega * Math.sqrt(1 - zeta * zeta);
    const s = (v + zeta * omega * a) / wd;
    const c = Math.exp(-zeta * omega * dt);
    const cos = Math.cos(wd * dt);
    const sin = Math.sin(wd * dt);
    const d = (a * cos + s * sin) * c;
    x = target + d;
    nv = c * wd * (s * cos - a * sin) - zeta * omega * d;
  }
  // Tolerances grow with the target, so a 300 px slide and a 0-to-1 press settle alike.
  const k = Math.max(1, Math.abs(target));
  if (Math.abs(x - target) < 0.0005 * k && Math.abs(nv) < 0.005 * k) {
    state.x = target;
    state.v = 0;
    return false;
  }
  state.x = x;
  state.v = nv;
  return true;
}

export const lerp = (a: number, b: number, t: number) => a + (b - a) * t;

export const clamp = (x: number, low = 0, high = 1) => Math.max(low, Math.min(high, x));

export function smoothstep(e0: number, e1: number, x: number): number {
  const t = clamp((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
