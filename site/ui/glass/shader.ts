// The glass program: one triangle over the lens's canvas, and the rule that colours each of its pixels. Lengths
// are design units (the resting lens is 80 high); colours are the page's sRGB values, output premultiplied.

export const VERTEX_SHADER = `#version 300 es
in vec2 a;
void main() {
  gl_Position = vec4(a, 0.0, 1.0);
}
`;

export const FRAGMENT_SHADER = `#version 300 es
precision highp float;
precision highp sampler2D;

uniform vec2 uSize;
uniform float uUnit;
uniform float uDevicePx;
uniform vec2 uCenter;
uniform vec2 uHalf;
uniform vec4 uCorners;
uniform float uBevel;
uniform float uRefract;
uniform float uMag;
uniform float uDisp;
uniform float uBlurCenter;
uniform float uBlurEdge;
uniform float uBlurShift;
uniform float uBendCurve;
uniform float uEdgeBand;
uniform float uFrost;
uniform vec3 uColor;
uniform vec3 uSurface;
uniform float uTopRefl;
uniform float uTopBase;
uniform float uInner;
uniform float uRim;
uniform float uRimWidth;
uniform float uFresnel;
uniform float uCaustic;
uniform float uShadow;
uniform float uShadowSoft;
uniform float uShadowOffset;
uniform vec2 uLightDir;
uniform float uLightMix;
uniform vec4 uLight;
uniform vec4 uMirror;
uniform float uReach;
uniform float uSoft;
uniform vec4 uSeen;
uniform vec2 uBounce;
uniform float uFall;
uniform vec2 uUnder;
uniform vec4 uAroundBox;
uniform float uAroundScale;
uniform sampler2D uBack;
uniform sampler2D uFront;
uniform sampler2D uAround;

out vec4 outColor;

// A darkening meant for linear light, applied to sRGB values.
float dim(float k) { return pow(clamp(k, 0.0, 1.0), 1.0 / 2.2); }
vec3 dim(vec3 k) { return pow(clamp(k, 0.0, 1.0), vec3(1.0 / 2.2)); }
float maxOf(vec3 v) { return max(v.x, max(v.y, v.z)); }

// Signed distance from the body's edge, negative inside.
float roundRect(vec2 p) {
  float r = uCorners.x;
  vec2 q = abs(p) - uHalf + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// The bevel: 0 on the edge, rising along a quarter circle to 1 at the bevel's depth.
float heightAt(float d) {
  float t = pow(clamp(-d / uBevel, 0.0, 1.0), 1.0 / 1.4);
  return sqrt(1.0 - (1.0 - t) * (1.0 - t));
}

vec2 toUv(vec2 c) {
  return clamp(vec2(c.x * uUnit / uSize.x, 1.0 - c.y * uUnit / uSize.y), 0.0005, 0.9995);
}

vec3 backdrop(vec2 c, float level) {
  vec4 t = textureLod(uBack, toUv(c), level);
  return t.rgb + (1.0 - t.a) * uSurface;
}

vec3 around(vec2 c) {
  vec2 f = clamp((c - uAroundBox.xy) / uAroundBox.zw, 0.002, 0.998);
  vec4 t = textureLod(uAround, vec2(f.x, 1.0 - f.y), log2(max(uSoft * uAroundScale, 1.0)));
  return t.rgb + (1.0 - t.a) * uSurface;
}

vec3 softPatch(vec2 c, vec2 across) {
  return 0.4 * around(c) + 0.3 * around(c + across) + 0.3 * around(c - across);
}

void main() {
  vec2 px = vec2(gl_FragCoord.x, uSize.y - gl_FragCoord.y);
  vec2 p = px / uUnit - uCenter;
  float dist = roundRect(p);

  // Drop shadow: faint beside the upper half, full below, gone at the canvas's edge.
  float ny = p.y / uHalf.y;
  float vFade = 0.08 + 0.92 * smoothstep(-0.1, 0.9, ny);
  float outside = smoothstep(-4.0, 14.0, dist);
  float near = 1.0 - smoothstep(-6.0, uShadowSoft, roundRect(p - vec2(0.0, uShadowOffset)));
  float far = 1.0 - smoothstep(-10.0, 1.5 * uShadowSoft, roundRect(p - vec2(0.0, 1.6 * uShadowOffset)));
  float border = min(min(px.x, uSize.x - px.x), min(px.y, uSize.y - px.y));
  float sh = clamp((near + far) * uShadow * vFade * outside, 0.0, 0.85) * smoothstep(0.0, 14.0, border);
  vec4 outsideCol = vec4(0.0, 0.0, 0.0, 1.0 - dim(1.0 - sh));

  float aa = max(abs(dFdx(dist)) + abs(dFdy(dist)), 0.0001);
  float mask = 1.0 - smoothstep(-aa, aa, dist);
  if (mask <= 0.0) {
    outColor = outsideCol;
    return;
  }

  // Bevel geometry.
  const float e = 1.25;
  float distX = roundRect(p + vec2(e, 0.0));
  float distY = roundRect(p + vec2(0.0, e));
  float h = heightAt(dist);
  vec2 g = vec2(heightAt(distX) - h, heightAt(distY) - h) / e;
  vec3 normal = normalize(vec3(-42.0 * g.x, -42.0 * g.y, 1.0));
  float depth = clamp(1.0 - h, 0.0, 1.0);
  float edge = 1.0 - smoothstep(0.0, uBevel * uEdgeBand, -dist);
  vec2 dir = normalize(vec2(distX - dist, distY - dist) + vec2(0.000001));
  float up = clamp(-dir.y, 0.0, 1.0);
  float down = clamp(dir.y, 0.0, 1.0);
  float left = clamp(-dir.x, 0.0, 1.0);
  float right = clamp(dir.x, 0.0, 1.0);

  // Refraction: magnified in the middle, bent inwards along the rim, red bent furthest and blue least.
  vec2 at = uCenter + p / (uMag * h + 1.0);
  vec2 b = -dir * uRefract * pow(edge, uBendCurve);
  float k = 0.35 * uDisp;
  float level = max(uBlurCenter + (uBlurEdge - uBlurCenter) * pow(edge, 1.3) + uBlurShift, 0.0);
  vec3 glass = vec3(backdrop(at + b * (1.0 + k), level).r, backdrop(at + b, level).g, backdrop(at + b * (1.0 - k), level).b);

  // Top reflection.
  float nx = p.x / uHalf.x;
  float top = (1.0 - smoothstep(-0.05, 0.75, ny)) * (1.0 - 0.12 * nx) * uTopRefl * 0.6 + uTopBase;
  glass *= dim(vec3(1.0 - top, 1.0 - top, 1.0 - 0.72 * top));

  // Frost: a resting lens is the flat highlight colour.
  glass = mix(glass, uColor, uFrost);

  // Inner shading.
  float innerBand = smoothstep(-0.19 * uBevel, -0.024 * uBevel, dist);
  glass *= dim(1.0 - innerBand * (up + 0.6 * left + 0.3 * right + 0.15 * down) * uInner * 2.2);
  float deepBand = smoothstep(-0.73 * uBevel, -0.13 * uBevel, dist);
  glass *= dim(1.0 - deepBand * left * uInner * 2.0);
  float ringAt = (dist + 0.45 * uBevel) / (0.26 * uBevel);
  float ring = exp(-ringAt * ringAt);
  glass *= dim(1.0 - ring * (0.9 * right + 0.5 * up + 0.4 * left + 0.3 * down) * uInner * 1.5);

  // Rim light terms.
  float fresnel = pow(clamp(1.0 - normal.z, 0.0, 1.0), 6.0);
  float rimW = max(1.1 * uDevicePx, 1.0) * uRimWidth;
  float rimLine = 1.0 - smoothstep(0.0, 1.6 * rimW, abs(dist + 1.8 * rimW));
  float fall = exp(-(p.y / 30.0) * (p.y / 30.0));
  float studio = 0.9 * right * right * fall + 0.2 * down * down + 0.55 * left * left;
  float c = dot(dir, uLightDir);
  float facing = clamp(c, 0.0, 1.0);
  float away = clamp(-c, 0.0, 1.0);
  float aimed = 0.9 * facing * facing + 0.55 * away * away;
  float lean = 0.4 * uLightMix;
  float rimDir = mix(studio, aimed, lean);
  float front = mix(right, facing, lean);
  float back = mix(left, away, lean);

  // What the rim sees: the page beside it, and what lies under it.
  float into = clamp(-dist / uMirror.z, 0.0, 1.0);
  float look = uReach * (1.0 - into);
  vec2 rimAt = uCenter + p - dir * dist;
  vec2 across = vec2(-dir.y, dir.x) * 0.7 * uSoft;
  bool mirrors = uMirror.x + uMirror.y > 0.0 && into < 1.0;
  float inside = min(uHalf.x, uHalf.y);
  vec3 seen = vec3(0.0);
  vec3 under = vec3(0.0);
  for (int i = 0; i < 3; i++) {
    float weight = i == 0 ? uSeen.x : (i == 1 ? uSeen.y : uSeen.z);
    float ahead = look * (i == 0 ? 0.4 : (i == 1 ? 0.7 : 1.0));
    seen += weight * softPatch(rimAt + dir * ahead, across);
    if (mirrors) under += weight * softPatch(rimAt - dir * min(ahead, inside), across);
  }
  if (!mirrors) under = uSurface;
  under = mix(uSurface, under, smoothstep(uUnder.x, uUnder.y, maxOf(abs(under - uSurface))));

  // Rim light, tinted by what it sees.
  float seenMax = maxOf(seen);
  vec3 bounce = mix(vec3(1.0), seen / max(seenMax, 0.001), smoothstep(0.08, 0.5, seenMax) * uBounce.y);
  vec3 rimCol = mix(vec3(1.0), bounce, 0.6 * down);
  rimCol = mix(rimCol, bounce * uBounce.x, 0.85 * back);
  float glow = uRim >= 0.001 ? fresnel * front * uFresnel : 0.0;
  glass += rimCol * (rimLine * rimDir * uRim + glow);

  // Reflection of the neighbours' colours on the rim.
  vec3 differs = (seen - under) * uSeen.w;
  float much = maxOf(abs(differs));
  vec3 hue = differs / max(much, 0.0001);
  much = min(much, 1.0);
  float band = pow(1.0 - into, uFall) * uMirror.y * smoothstep(0.0, 1.8 * rimW, -dist);
  float mirror = min(max(rimLine * uMirror.x, band), 1.0) * much;
  glass *= 1.0 - max(-hue, 0.0) * mirror * uMirror.w;
  glass += max(clamp(under + hue, 0.0, 1.0) - glass, 0.0) * mirror;

  // Press light.
  if (uLight.w > 0.0) {
    float white = uLight.w * max(1.0 - length(p - uLight.xy) / max(uLight.z, 0.001), 0.0);
    glass = mix(glass, vec3(1.0), min(white, 1.0));
  }

  // Caustic: warm light just inside the bottom edge.
  glass += vec3(1.0, 0.92, 0.86) * smoothstep(0.72, 0.98, depth) * down * uCaustic;

  vec4 col = mix(outsideCol, vec4(clamp(glass, 0.0, 1.0), 1.0), mask);
  vec4 fg = texture(uFront, gl_FragCoord.xy / uSize) * mask * uFrost;
  outColor = fg + col * (1.0 - fg.a);
}
`;

/** Every uniform of the glass program with its arity, in the order the renderer collects them. */
export const UNIFORMS = [
  ["uSize", 2],
  ["uUnit", 1],
  ["uDevicePx", 1],
  ["uCenter", 2],
  ["uHalf", 2],
  ["uCorners", 4],
  ["uBevel", 1],
  ["uRefract", 1],
  ["uMag", 1],
  ["uDisp", 1],
  ["uBlurCenter", 1],
  ["uBlurEdge", 1],
  ["uBlurShift", 1],
  ["uBendCurve", 1],
  ["uEdgeBand", 1],
  ["uFrost", 1],
  ["uColor", 3],
  ["uSurface", 3],
  ["uTopRefl", 1],
  ["uTopBase", 1],
  ["uInner", 1],
  ["uRim", 1],
  ["uRimWidth", 1],
  ["uFresnel", 1],
  ["uCaustic", 1],
  ["uShadow", 1],
  ["uShadowSoft", 1],
  ["uShadowOffset", 1],
  ["uLightDir", 2],
  ["uLightMix", 1],
  ["uLight", 4],
  ["uMirror", 4],
  ["uReach", 1],
  ["uSoft", 1],
  ["uSeen", 4],
  ["uBounce", 2],
  ["uFall", 1],
  ["uUnder", 2],
  ["uAroundBox", 4],
  ["uAroundScale", 1],
] as const satisfies readonly (readonly [string, 1 | 2 | 3 | 4])[];

export type UniformName = (typeof UNIFORMS)[number][0];
