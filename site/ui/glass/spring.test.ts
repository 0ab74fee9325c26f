import { describe, expect, it } from "vitest";
import { clamp, lerp, smoothstep, SPRINGS, stepSpring, type SpringSettings } from "./spring.ts";

/** Steps at a fixed rate until the spring settles; the number of steps and the highest value seen. */
function run(from: number, to: number, settings: SpringSettings, dt: number) {
  const state = { x: from, v: 0 };
  let steps = 0;
  let peak = from;
  let moving = true;
  while (moving && steps < 10_000) {
    moving = stepSpring(state, to, settings, dt);
    steps += 1;
    peak = Math.max(peak, state.x);
  }
  return { steps, peak, state };
}

describe("spring step", () => {
  it.each([
    // settings, from, to, steps at 60 Hz, peak
    ["press", 0, 1, 52, 1.0945],
    ["slide", 0, 1, 46, 1.0283],
    // the target scales the tolerance, so a 300 px slide takes as many frames as a 0-to-1 one
    ["slide", 0, 300, 46, 308.4821],
    // drag barely swings: it never shows past the pointer
    ["drag", 0, 300, 18, 300],
  ] as const)("%s from %d to %d settles in %d frames at 60 Hz, peaking at %d", (key, from, to, steps, peak) => {
    const result = run(from, to, SPRINGS[key], 1 / 60);
    expect(result.steps).toBe(steps);
    expect(result.peak).toBeCloseTo(peak, 4);
    // settled means exactly on the target, at rest
    expect(result.state).toEqual({ x: to, v: 0 });
  });

  it.each([
    ["under-damped", SPRINGS.press],
    ["nearly critical (drag)", SPRINGS.drag],
    ["critical", { omega: 20, zeta: 1 }],
    ["over-damped", { omega: 20, zeta: 1.4 }],
  ])("two half steps equal one step: %s", (_, settings) => {
    for (const [x, v] of [[0, 0], [3, -40], [-120, 900]]) {
      const one = { x, v };
      const two = { x, v };
      expect(stepSpring(one, 10, settings, 1 / 30)).toBe(true);
      stepSpring(two, 10, settings, 1 / 60);
      stepSpring(two, 10, settings, 1 / 60);
      expect(two.x).toBeCloseTo(one.x, 9);
      expect(two.v).toBeCloseTo(one.v, 7);
    }
  });

  it("settles exactly from any start in one 10 s step, without blowing up", () => {
    for (const settings of Object.values(SPRINGS)) {
      const state = { x: -5000, v: 1e5 };
      expect(stepSpring(state, 42, settings, 10)).toBe(false);
      expect(state).toEqual({ x: 42, v: 0 });
    }
  });

  it("stays settled: a spring at rest on its target reports false at once", () => {
    const state = { x: 7, v: 0 };
    expect(stepSpring(state, 7, SPRINGS.slide, 1 / 60)).toBe(false);
    expect(state).toEqual({ x: 7, v: 0 });
  });

  it.each([
    // target, a displacement just inside and one just outside the value tolerance (speed 0)
    [0, 0.00049, 0.00051],
    [300, 0.149, 0.151],
    [-300, 0.149, 0.151],
  ])("scales its tolerance with the target: %d", (target, inside, outside) => {
    // a zero-length step leaves the value where it is and only applies the test
    expect(stepSpring({ x: target + inside, v: 0 }, target, SPRINGS.slide, 0)).toBe(false);
    expect(stepSpring({ x: target + outside, v: 0 }, target, SPRINGS.slide, 0)).toBe(true);
    const k = Math.max(1, Math.abs(target));
    expect(stepSpring({ x: target, v: 0.0049 * k }, target, SPRINGS.slide, 0)).toBe(false);
    expect(stepSpring({ x: target, v: 0.0051 * k }, target, SPRINGS.slide, 0)).toBe(true);
  });

  it("takes the critically damped branch only above a damping ratio of 0.9995", () => {
    // drag: under-damped, with a damped frequency of about 1.788 rad/s, so it still swings slightly past
    const drag = { x: 0, v: 0 };
    const critical = { x: 0, v: 0 };
    stepSpring(drag, 1, SPRINGS.drag, 0.05);
    stepSpring(critical, 1, { omega: 40, zeta: 1 }, 0.05);
    const a = -1;
    const e = Math.exp(-40 * 0.05);
    expect(critical.x).toBeCloseTo(1 + (a + 40 * a * 0.05) * e, 12);
    expect(drag.x).not.toBeCloseTo(critical.x, 12);
    expect(40 * Math.sqrt(1 - 0.999 ** 2)).toBeCloseTo(1.788, 3);
  });
});

describe("numeric helpers", () => {
  it.each([
    [lerp(2, 6, 0.25), 3],
    [lerp(2, 6, 1.5), 8],
    [clamp(1.7), 1],
    [clamp(-0.2), 0],
    [clamp(5, -1, 3), 3],
    [smoothstep(0, 10, 5), 0.5],
    [smoothstep(0, 10, -3), 0],
    [smoothstep(0, 10, 12), 1],
    [smoothstep(0, 4, 1), 0.15625],
  ])("%d is %d", (got, want) => {
    expect(got).toBeCloseTo(want, 12);
  });
});
