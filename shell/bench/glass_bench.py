"""What the glass lens costs in the real program (WebKitGTK; under Xvfb its WebGL2 is Mesa's software
renderer), beside the same page with the lens off, in one run.

    xvfb-run -a -s "-screen 0 1920x1200x24" python3 shell/bench/glass_bench.py   (after scripts/build-all.sh)

Prints, for slides and drags on the problem page's Problem/Code switch (window 800 px wide), the median and
95th percentile of the frame time and of the page's frame callbacks per frame, with the lens and with WebGL2
missing (Mesa limited to OpenGL ES 2, so the CSS highlight moves alone). The Chromium figures and the
backdrop paint time come from `npm run bench:glass`.
"""
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "desktop"))
from harness import App, XInput  # noqa: E402
from glass_test import CONTROLS, Control  # noqa: E402

SLIDES = int(os.environ.get("BENCH_SLIDES", "8"))
SLIDE_S = 2.0
DRAGS = int(os.environ.get("BENCH_DRAGS", "3"))
DRAG_S = 3.0

# Every frame's time, and the time the page's own frame callbacks take in it, while recording is on.
RECORDER = """
const record = { on: false, times: [], work: new Map() };
window.benchRecord = record;
const raf = window.requestAnimationFrame.bind(window);
const loop = (ts) => { if (record.on) record.times.push(ts); raf(loop); };
raf(loop);
window.requestAnimationFrame = (callback) => raf((ts) => {
  const start = performance.now();
  callback(ts);
  if (record.on) record.work.set(ts, (record.work.get(ts) || 0) + performance.now() - start);
});
"""
RECORDING = "window.benchRecord.on = arguments[0]; if (arguments[0]) window.benchRecord.times.push(-1);"
TAKE = """
const record = window.benchRecord;
const intervals = [];
for (let i = 1; i < record.times.length; i++)
  if (record.times[i - 1] >= 0 && record.times[i] >= 0) intervals.push(record.times[i] - record.times[i - 1]);
const work = record.times.filter((t) => t >= 0).map((t) => record.work.get(t) || 0);
return [intervals, work];
"""


def quantile(values, q):
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))]


def figures(values):
    return f"{quantile(values, 0.5):.1f} / {quantile(values, 0.95):.1f} ms"


def measure(app, lens):
    control = Control(app, *CONTROLS[1])
    control.open(lens=lens)
    app.script_async("requestAnimationFrame(() => requestAnimationFrame(() => arguments[0](true)))")
    app.script(RECORDER)
    points = {name: app.screen_point(control.option(name)) for name in ("Problem", "Code")}
    with XInput() as x:
        for i in range(SLIDES):
            app.script(RECORDING, True)
            x.move(*points["Code" if i % 2 == 0 else "Problem"])
            x.button(True, pause=0)
            x.button(False)
            time.sleep(SLIDE_S)
            app.script(RECORDING, False)
    slides = app.script(TAKE)
    app.script("window.benchRecord.times.length = 0; window.benchRecord.work.clear();")
    selected = control.look()["checked"][0]
    a, b = points[selected], points["Code" if selected == "Problem" else "Problem"]
    with XInput() as x:
        for _ in range(DRAGS):
            x.move(*a)
            x.button(True)
            app.script(RECORDING, True)
            start = time.monotonic()
            while time.monotonic() - start < DRAG_S:
                phase = ((time.monotonic() - start) / 1.4) % 2
                f = phase if phase < 1 else 2 - phase
                x.move(a[0] + (b[0] - a[0]) * f, a[1], pause=0.008)
            app.script(RECORDING, False)
            x.move(*a)
            x.button(False)
            time.sleep(1.5)
    drags = app.script(TAKE)
    return slides, drags


def main():
    results = {}
    for name, env in (("lens on", {}), ("lens off", {"MESA_GLES_VERSION_OVERRIDE": "2.0"})):
        app = App().start(**env)
        try:
            results[name] = measure(app, lens=not env)
        finally:
            app.close()
    on, off = results["lens on"], results["lens off"]
    print("Glass lens in the app on /problems/two-sum (800 px wide); median / 95th percentile")
    print(f"{'':26}{'lens on':24}{'lens off':24}")
    for label, i, j in (("slide: frame time", 0, 0), ("slide: frame callbacks", 0, 1),
                        ("drag: frame time", 1, 0), ("drag: frame callbacks", 1, 1)):
        print(f"{label:26}{figures(on[i][j]):24}{figures(off[i][j]):24}")
    print(f"frames measured: slides {len(on[0][0])} / {len(off[0][0])}, drags {len(on[1][0])} / {len(off[1][0])}")


if __name__ == "__main__":
    main()
