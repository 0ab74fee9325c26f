import { describe, expect, it } from "vitest";
import {
  clipShapeOf,
  cornerRadius,
  fitObject,
  isVisibleColor,
  layerSize,
  linearLine,
  parseGradient,
  parseLayers,
  positionAgainst,
  radialShape,
  repeatAxes,
  resolveStops,
  splitList,
  stackingOf,
  tileRange,
  transparentOf,
  type ColorStop,
  type Layer,
  type StackingStyle,
} from "./css.ts";

const { PI, SQRT2 } = Math;
const stop = (color: string, pos: number | null = null, px = false): ColorStop => ({ color, pos, px });

describe("colours", () => {
  it.each([
    ["", false],
    ["transparent", false],
    ["rgba(0, 0, 0, 0)", false],
    ["rgba(10, 20, 30, 0.5)", true],
    ["oklch(0.5 0.1 20 / 0)", false],
    ["color(srgb 1 0 0 / 0)", false],
    ["oklch(0.5 0.1 20 / 0.4)", true],
    ["rgb(0, 0, 0)", true],
    ["red", true],
  ])("%j is visible: %s", (color, visible) => {
    expect(isVisibleColor(color)).toBe(visible);
  });

  it.each([
    ["rgb(255, 0, 0)", "rgba(255, 0, 0, 0)"],
    ["rgba(1, 2, 3, 0.5)", "rgba(1, 2, 3, 0)"],
    ["rgb(1 2 3 / 50%)", "rgba(1, 2, 3, 0)"],
    ["oklch(0.5 0.1 20)", "oklch(0.5 0.1 20 / 0)"],
    ["oklab(0.5 0.1 0.2 / 0.7)", "oklab(0.5 0.1 0.2 / 0)"],
    ["red", "red"],
  ])("%s at alpha 0 is %s", (color, clear) => {
    expect(transparentOf(color)).toBe(clear);
  });
});

describe("lists, lengths and positions", () => {
  it.each([
    ["a, b(c, d) ,, e", ",", ["a", "b(c, d)", "e"]],
    ["rgb(1, 2, 3) 10%  20%", " ", ["rgb(1, 2, 3)", "10%", "20%"]],
    ["", ",", []],
  ] as const)("splits %j at %j", (text, separator, parts) => {
    expect(splitList(text, separator)).toEqual(parts);
  });

  it.each([
    ["center", 200, 100, [100, 50]],
    ["left top", 200, 100, [0, 0]],
    ["top left", 200, 100, [0, 0]],
    ["bottom", 200, 100, [100, 100]],
    ["right 10px bottom 20%", 200, 100, [190, 80]],
    ["25% 10px", 200, 100, [50, 10]],
    ["calc(100% - 10px) calc(50% + 4px)", 200, 100, [190, 54]],
    ["-20px", 200, 100, [-20, 50]],
    ["0% 0%", -40, 60, [-0, 0]],
  ] as const)("%s against %d × %d is %j", (text, w, h, point) => {
    expect(positionAgainst(text, w, h)).toEqual(point);
  });

  it.each([
    ["8px", 100, 40, 8],
    ["50%", 100, 40, 20],
    ["3.35544e+07px", 100, 40, 20],
    ["12px 4px", 100, 40, 12],
    ["0px", 100, 40, 0],
  ])("corner radius %s of a %d × %d box is %d", (text, w, h, r) => {
    expect(cornerRadius(text, w, h)).toBe(r);
  });
});

describe("background layers", () => {
  const red = "rgb(255, 0, 0)";
  const blue = "rgb(0, 0, 255)";
  it.each<[string, Partial<Layer>[]]>([
    ["none", []],
    [`url("http://x.test/a.png")`, [{ kind: "url", src: "http://x.test/a.png" }]],
    [`url(data:image/png;base64,AAAA), linear-gradient(${red}, ${blue})`, [{ kind: "url", src: "data:image/png;base64,AAAA" }, { kind: "linear", angle: PI }]],
    [`linear-gradient(to right in oklab, ${red} 0%, ${blue} 100%)`, [{ kind: "linear", angle: PI / 2, corner: "" }]],
    [`linear-gradient(in hsl longer hue, ${red}, ${blue})`, [{ kind: "linear", angle: PI }]],
    [`linear-gradient(to left, ${red}, ${blue})`, [{ kind: "linear", angle: (3 * PI) / 2 }]],
    [`linear-gradient(to top right, ${red}, ${blue})`, [{ kind: "linear", corner: "tr" }]],
    [`linear-gradient(to left bottom, ${red}, ${blue})`, [{ kind: "linear", corner: "bl" }]],
    [`linear-gradient(45deg, ${red}, ${blue})`, [{ kind: "linear", angle: PI / 4 }]],
    [`linear-gradient(0.25turn, ${red}, ${blue})`, [{ kind: "linear", angle: PI / 2 }]],
    [`linear-gradient(100grad, ${red}, ${blue})`, [{ kind: "linear", angle: 100 * (PI / 200) }]],
    [`repeating-linear-gradient(1rad, ${red}, ${blue} 10px)`, [{ kind: "linear", repeating: true, angle: 1 }]],
    [`radial-gradient(${red}, ${blue})`, [{ kind: "radial", circle: false, extent: "farthest-corner", size: [], at: "center" }]],
    [`radial-gradient(circle at 50% 0%, ${red}, ${blue})`, [{ kind: "radial", circle: true, at: "50% 0%" }]],
    [`radial-gradient(closest-side, ${red}, ${blue})`, [{ kind: "radial", circle: false, extent: "closest-side" }]],
    [`radial-gradient(20px at left top, ${red}, ${blue})`, [{ kind: "radial", circle: true, size: ["20px"], at: "left top" }]],
    [`radial-gradient(20px 30% at 10px 10px, ${red}, ${blue})`, [{ kind: "radial", circle: false, size: ["20px", "30%"] }]],
    [`radial-gradient(at 50% 50%, ${red}, ${blue})`, [{ kind: "radial", at: "50% 50%" }]],
    // not modelled, or fewer than two stops: left out
    [`conic-gradient(${red}, ${blue})`, []],
    [`image-set("a.png" 1x)`, []],
    [`linear-gradient(to right, ${red})`, []],
  ])("%s", (text, layers) => {
    const parsed = parseLayers(text, "rgb(9, 9, 9)");
    expect(parsed).toHaveLength(layers.length);
    layers.forEach((layer, i) => expect(parsed[i]).toMatchObject(layer));
  });

  it.each<[string, ColorStop[]]>([
    [`linear-gradient(red, blue)`, [stop("red"), stop("blue")]],
    [`linear-gradient(red 10% 20%, blue 30px)`, [stop("red", 10), stop("red", 20), stop("blue", 30, true)]],
    // an interpolation hint is dropped
    [`linear-gradient(red, 30%, blue)`, [stop("red"), stop("blue")]],
    [`linear-gradient(currentcolor, CurrentColor 50%)`, [stop("rgb(9, 9, 9)"), stop("rgb(9, 9, 9)", 50)]],
    [`linear-gradient(rgba(0, 0, 0, 0.5) -10px, oklch(0.5 0.1 20 / 0.3) 1e2%)`, [stop("rgba(0, 0, 0, 0.5)", -10, true), stop("oklch(0.5 0.1 20 / 0.3)", 100)]],
    [`radial-gradient(red 0%, blue)`, [stop("red", 0), stop("blue")]],
  ])("stops of %s", (text, stops) => {
    expect((parseGradient(text, "rgb(9, 9, 9)") as { stops: ColorStop[] }).stops).toEqual(stops);
  });
});

describe("gradient stops along the line", () => {
  const offsets = (r: ReturnType<typeof resolveStops>) => r?.stops.map((s) => [+s.offset.toFixed(6), s.color]);

  it.each<[string, ColorStop[], number, boolean, ReturnType<typeof resolveStops>]>([
    ["missing positions spread evenly", [stop("a"), stop("b"), stop("c"), stop("d", 90)], 100, false, { start: 0, end: 0.9, stops: [{ offset: 0, color: "a" }, { offset: 1 / 3, color: "b" }, { offset: 2 / 3, color: "c" }, { offset: 1, color: "d" }] }],
    ["a position before the previous one is raised to it", [stop("a", 50), stop("b", 20)], 100, false, { start: 0.5, end: 0.5002, stops: [{ offset: 0, color: "a" }, { offset: 0, color: "b" }] }],
    ["px positions are taken of the line's length", [stop("a", 0, true), stop("b", 50, true)], 200, false, { start: 0, end: 0.25, stops: [{ offset: 0, color: "a" }, { offset: 1, color: "b" }] }],
  ])("%s", (_, stops, length, repeating, resolved) => {
    const got = resolveStops(stops, length, repeating)!;
    expect(got.start).toBeCloseTo(resolved!.start, 9);
    expect(got.end).toBeCloseTo(resolved!.end, 9);
    expect(offsets(got)).toEqual(offsets(resolved));
  });

  it("fades to and from a transparent stop in the neighbours' colours, without a grey band", () => {
    const got = resolveStops([stop("rgb(255, 0, 0)"), stop("transparent"), stop("rgb(0, 0, 255)")], 100, false);
    expect(offsets(got)).toEqual([
      [0, "rgb(255, 0, 0)"],
      [0.5, "rgba(255, 0, 0, 0)"],
      [0.5, "rgba(0, 0, 255, 0)"],
      [1, "rgb(0, 0, 255)"],
    ]);
    // clear next to clear stays as it is; a colour function gets "/ 0"
    expect(offsets(resolveStops([stop("transparent"), stop("oklch(0.5 0.1 20)"), stop("transparent"), stop("transparent")], 100, false))).toEqual([
      [0, "oklch(0.5 0.1 20 / 0)"],
      [1 / 3, "oklch(0.5 0.1 20)"],
      [2 / 3, "oklch(0.5 0.1 20 / 0)"],
      [1, "transparent"],
    ].map(([o, c]) => [+(+o).toFixed(6), c]));
  });

  it("never spans less than 0.02 px", () => {
    const got = resolveStops([stop("a", 50), stop("b", 50)], 100, false)!;
    expect(got.end - got.start).toBeCloseTo(0.02 / 100, 12);
  });

  it.each([
    // pattern, copies, start and end of the repeated span
    ["a quarter of the line", [stop("a", 0), stop("b", 25)], 4, 0, 1],
    ["starting at 10 %", [stop("a", 10), stop("b", 30)], 6, -0.1, 1.1],
    ["starting before the line", [stop("a", -30), stop("b", 20)], 3, -0.3, 1.2],
  ])("repeats a pattern %s to cover the line", (_, stops, copies, start, end) => {
    const got = resolveStops(stops, 100, true)!;
    expect(got.stops).toHaveLength(2 * copies);
    expect(got.start).toBeCloseTo(start, 9);
    expect(got.end).toBeCloseTo(end, 9);
  });

  it("draws nothing for more than 200 repetitions, or for fewer than two stops", () => {
    expect(resolveStops([stop("a", 0), stop("b", 0.2)], 100, true)).toBeNull();
    expect(resolveStops([stop("a", 0), stop("b", 0.5)], 100, true)).not.toBeNull();
    expect(resolveStops([stop("a")], 100, false)).toBeNull();
  });

  it("covers a radial gradient's farthest point", () => {
    // a circle of radius 50 in a 200 × 100 tile, centred: the corner lies hypot(2, 1) radii out
    const got = resolveStops([stop("a", 0), stop("b", 10, true)], 50, true, Math.hypot(2, 1))!;
    expect(got.end).toBeGreaterThanOrEqual(Math.hypot(2, 1));
  });
});

describe("gradient geometry", () => {
  it.each([
    // angle, corner, w, h, the angle drawn, the line's length
    [PI / 2, "", 200, 100, PI / 2, 200],
    [PI, "", 200, 100, PI, 100],
    [PI / 4, "", 100, 100, PI / 4, 100 * SQRT2],
    // towards the top right: perpendicular to the diagonal from top left to bottom right
    [PI, "tr", 200, 100, Math.atan2(100, 200), (2 * 200 * 100) / Math.hypot(200, 100)],
    [PI, "br", 200, 100, PI - Math.atan2(100, 200), (2 * 200 * 100) / Math.hypot(200, 100)],
    [PI, "bl", 200, 100, PI + Math.atan2(100, 200), (2 * 200 * 100) / Math.hypot(200, 100)],
    [PI, "tl", 200, 100, -Math.atan2(100, 200), (2 * 200 * 100) / Math.hypot(200, 100)],
  ] as const)("linear at %d (%s) in %d × %d", (angle, corner, w, h, drawn, length) => {
    const line = linearLine(angle, corner, w, h);
    expect(line.angle).toBeCloseTo(drawn, 12);
    expect(line.length).toBeCloseTo(length, 9);
    expect(line.dx).toBeCloseTo(Math.sin(drawn), 12);
    expect(line.dy).toBeCloseTo(-Math.cos(drawn), 12);
  });

  const radial = (first: string) => parseGradient(`radial-gradient(${first}, red, blue)`, "black") as Extract<Layer, { kind: "radial" }>;
  it.each([
    // shape, tile, centre and radii
    ["ellipse", 200, 100, [100, 50, 100 * SQRT2, 50 * SQRT2]],
    ["ellipse closest-side", 200, 100, [100, 50, 100, 50]],
    ["circle", 200, 100, [100, 50, Math.hypot(100, 50), Math.hypot(100, 50)]],
    ["circle closest-side at 20% 30%", 200, 100, [40, 30, 30, 30]],
    ["circle farthest-side at left top", 200, 100, [0, 0, 200, 200]],
    ["30px 40% at right", 200, 100, [200, 50, 30, 40]],
  ] as const)("radial %s in %d × %d", (shape, w, h, [cx, cy, rx, ry]) => {
    const got = radialShape(radial(shape), w, h)!;
    expect([got.cx, got.cy]).toEqual([cx, cy]);
    expect(got.rx).toBeCloseTo(rx, 9);
    expect(got.ry).toBeCloseTo(ry, 9);
  });

  it("draws no radial gradient under 0.01 px", () => {
    expect(radialShape(radial("circle closest-side at left"), 200, 100)).toBeNull();
    expect(radialShape(radial("0.005px"), 200, 100)).toBeNull();
  });
});

describe("tiles and fitting", () => {
  it.each([
    ["auto", 200, 100, 40, 20, true, [40, 20]],
    ["cover", 200, 100, 40, 40, true, [200, 200]],
    ["contain", 200, 100, 40, 40, true, [100, 100]],
    ["50%", 200, 100, 40, 20, true, [100, 50]],
    ["auto 10px", 200, 100, 40, 20, true, [20, 10]],
    ["10px 10px", 200, 100, 40, 20, true, [10, 10]],
    // a gradient starts at the box's size
    ["auto", 200, 100, 200, 100, false, [200, 100]],
    ["25% auto", 200, 100, 200, 100, false, [50, 100]],
  ] as const)("size %s in %d × %d of a %d × %d layer", (text, bw, bh, w, h, image, size) => {
    expect(layerSize(text, bw, bh, w, h, image)).toEqual(size);
  });

  it.each([
    ["repeat", [true, true]],
    ["repeat-x", [true, false]],
    ["repeat-y", [false, true]],
    ["no-repeat", [false, false]],
    ["repeat no-repeat", [true, false]],
    ["space round", [true, true]],
  ] as const)("%s tiles %j", (text, axes) => {
    expect(repeatAxes(text)).toEqual(axes);
  });

  it("counts only the tiles that meet the area", () => {
    // 10 px tiles from origin 0 over an area cut to 95..130 px
    expect(tileRange(95, 130, 0, 10, true)).toEqual([9, 12]);
    expect(tileRange(95, 130, 0, 10, false)).toEqual([0, 0]);
    expect(tileRange(0, 100, -5, 10, true)).toEqual([0, 10]);
  });

  it.each([
    ["fill", "50% 50%", { x: 0, y: 0, w: 200, h: 100 }],
    ["contain", "50% 50%", { x: 50, y: 0, w: 100, h: 100 }],
    ["cover", "50% 50%", { x: 0, y: -50, w: 200, h: 200 }],
    ["none", "0% 0%", { x: 0, y: 0, w: 50, h: 50 }],
    ["scale-down", "right bottom", { x: 150, y: 50, w: 50, h: 50 }],
  ])("object-fit %s at %s", (fit, position, rect) => {
    expect(fitObject(fit, position, 200, 100, 50, 50)).toEqual(rect);
  });
});

describe("stacking order", () => {
  const base: StackingStyle = { position: "static", zIndex: "auto", opacity: "1", transform: "none", filter: "none", isolation: "auto", backdropFilter: "none" };
  it.each<[string, Partial<StackingStyle>, boolean, { layer: number; order: number }]>([
    ["in flow", {}, false, { layer: 1, order: 0 }],
    ["z-index without position", { zIndex: "5" }, false, { layer: 1, order: 0 }],
    ["z-index in a flex or grid parent", { zIndex: "5" }, true, { layer: 3, order: 5 }],
    ["negative z-index", { position: "relative", zIndex: "-1" }, false, { layer: 0, order: -1 }],
    ["z-index 0 counts as none", { position: "absolute", zIndex: "0" }, false, { layer: 2, order: 0 }],
    ["positioned", { position: "relative" }, false, { layer: 2, order: 0 }],
    ["translucent", { opacity: "0.5" }, false, { layer: 2, order: 0 }],
    ["transformed", { transform: "matrix(1, 0, 0, 1, 2, 0)" }, false, { layer: 2, order: 0 }],
    ["filtered", { filter: "blur(2px)" }, false, { layer: 2, order: 0 }],
    ["isolated", { isolation: "isolate" }, false, { layer: 2, order: 0 }],
    ["backdrop-filtered", { backdropFilter: "blur(12px)" }, false, { layer: 2, order: 0 }],
    ["positive z-index", { position: "absolute", zIndex: "30" }, false, { layer: 3, order: 30 }],
  ])("%s", (_, style, flexOrGrid, place) => {
    expect(stackingOf({ ...base, ...style }, flexOrGrid)).toEqual(place);
  });

  it("sorts siblings by layer, then order, in document order on ties", () => {
    const children: [string, Partial<StackingStyle>][] = [
      ["text", {}],
      ["on top", { position: "relative", zIndex: "2" }],
      ["below", { position: "relative", zIndex: "-1" }],
      ["positioned", { position: "relative" }],
      ["top", { position: "relative", zIndex: "1" }],
      ["more text", {}],
    ];
    const sorted = children
      .map(([name, style]) => ({ name, ...stackingOf({ ...base, ...style }, false) }))
      .sort((a, b) => a.layer - b.layer || a.order - b.order)
      .map((c) => c.name);
    expect(sorted).toEqual(["below", "text", "more text", "positioned", "top", "on top"]);
  });
});

describe("clip paths", () => {
  it.each([
    ["none", null],
    ["", null],
    ["circle(50% at 50% 50%)", null],
    ["polygon(0% 0%, 100% 0%, 50% 100%)", null],
    // a 10 px inset with a round of 50 % is a pill
    ["inset(10px round 50%)", { kind: "inset", x: 10, y: 10, w: 80, h: 20, r: 10 }],
    ["inset(10% 5px)", { kind: "inset", x: 5, y: 4, w: 90, h: 32, r: 0 }],
    ["inset(1px 2px 3px 4px round 6px 2px)", { kind: "inset", x: 4, y: 1, w: 94, h: 36, r: 6 }],
    ["inset(30px 60px)", { kind: "inset", x: 60, y: 30, w: 0, h: 0, r: 0 }],
    ['path("M0 0 L10 0 L10 10 Z")', { kind: "path", d: "M0 0 L10 0 L10 10 Z", rule: "nonzero" }],
    ['path(evenodd, "M0 0 H5 V5 Z")', { kind: "path", d: "M0 0 H5 V5 Z", rule: "evenodd" }],
  ])("%s over 100 × 40", (text, clip) => {
    expect(clipShapeOf(text, 100, 40)).toEqual(clip);
  });
});
