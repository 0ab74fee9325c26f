"""The glass lens of the segmented controls in the real program (the web view draws WebGL2 with Mesa's
software renderer under Xvfb), driven by X input as a user's: the glide, press and hold, drag and drop and
the keyboard; and the same controls where WebGL2 is missing. Screenshots go to test-results/glass/."""
import json
import os
import sys
import time
import unittest

from harness import REPO, App, NAMES, XInput, wait_until

ORIGIN = NAMES["appOrigin"]
SHOTS = os.path.join(REPO, "test-results", "glass")

# (path, group name, selected option at load, another option, window width: the workspace's switch shows
# below 64rem)
CONTROLS = [("/", "Difficulty", "All", "Hard", 1280), ("/problems/two-sum", "Show", "Problem", "Code", 800)]

# Puts animation frames on a clock the test can slow down or stop (at speed 0 no frame runs, so the lens stays
# as last drawn and the page can be photographed), and records whether the host ever showed a drawn lens;
# errors and policy violations seen from now on are kept too.
INSTRUMENT = """
const host = document.querySelector(arguments[0]);
const canvas = host.querySelector('canvas');
const raf = window.requestAnimationFrame.bind(window);
let speed = 1, last = null, now = 0, held = [], stopPast = null;
// the lens's centre along x in viewport px, from the pixels it drew
const lensX = () => {
  if (!canvas.width || !canvas.height) return null;
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let count = 0, sum = 0;
  for (let i = 3; i < data.length; i += 4) if (data[i] > 8) { count += 1; sum += ((i - 3) / 4) % canvas.width; }
  const rect = canvas.getBoundingClientRect();
  return count ? rect.left + (sum / count) * (rect.width / canvas.width) : null;
};
const schedule = (callback) => raf((ts) => {
  if (last === null) { last = ts; now = now || ts; }
  now += (ts - last) * speed;
  last = ts;
  callback(now);
  // stopped right after the frame that drew the lens past the mark, however slow the test is to look
  if (stopPast && speed > 0) {
    const x = lensX();
    if (x !== null && Math.abs(x - stopPast[0]) > stopPast[2] * Math.abs(stopPast[1] - stopPast[0])) { stopPast = null; speed = 0; }
  }
});
window.glassStopPast = (from, to, share) => { stopPast = [from, to, share]; };
window.glassSpeed = (s) => {
  speed = s;
  if (s > 0) { last = null; held.splice(0).forEach(schedule); }
};
window.requestAnimationFrame = (callback) => {
  if (speed > 0) return schedule(callback);
  held.push(callback);
  return -1;
};
window.glassSeen = false;
window.glassProblems = [];
new MutationObserver(() => { if (host.hasAttribute('data-glass-moving')) window.glassSeen = true; })
  .observe(host, { attributes: true, attributeFilter: ['data-glass-moving'] });
addEventListener('error', (e) => window.glassProblems.push(String(e.message)));
document.addEventListener('securitypolicyviolation', (e) => window.glassProblems.push(e.violatedDirective));
for (const level of ['error', 'warn']) {
  const original = console[level];
  console[level] = (...args) => { window.glassProblems.push(args.join(' ')); original.apply(console, args); };
}
"""

LOOK = """
const host = document.querySelector(arguments[0]);
const canvas = host.querySelector('canvas');
let pixels = 0, sum = 0;
if (canvas.width > 0 && canvas.height > 0) {
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  for (let i = 3; i < data.length; i += 4) if (data[i] > 8) { pixels += 1; sum += ((i - 3) / 4) % canvas.width; }
}
const rect = canvas.getBoundingClientRect();
const highlight = host.querySelector('[data-glass-highlight]');
return {
  moving: host.hasAttribute('data-glass-moving'),
  traveling: host.hasAttribute('data-glass-traveling'),
  checked: [...host.querySelectorAll('[role="radio"][aria-checked="true"]')].map((e) => e.textContent),
  pixels,
  x: pixels ? rect.left + (sum / pixels) * (rect.width / canvas.width) : 0,
  opacity: highlight ? getComputedStyle(highlight).opacity : null,
  seen: window.glassSeen,
  problems: window.glassProblems,
};
"""


def host_of(group):
    return f'[role="radiogroup"][aria-label="{group}"]'


class Control:
    """One segmented control on its page in the app."""

    def __init__(self, app, path, group, first, other, width):
        self.app, self.path, self.group, self.first, self.other, self.width = app, path, group, first, other, width

    def open(self, lens=True):
        self.app.command("POST", "/window/rect", {"width": self.width, "height": 860})
        self.app.navigate(ORIGIN + self.path)
        if lens:
            wait_until(lambda: self.app.script(f"return document.querySelector({json.dumps(host_of(self.group))})"
                                               "?.style.touchAction === 'pan-y'"), what="the lens")
            # The web view's first frames after start-up take a moment; the lens's visibility comes with them.
            self.app.script_async("requestAnimationFrame(() => requestAnimationFrame(() => arguments[0](true)))")
        else:
            wait_until(lambda: self.app.script("return document.readyState === 'complete'"), what="the page")
            time.sleep(1)
        self.app.script(INSTRUMENT, host_of(self.group))

    def look(self):
        return self.app.script(LOOK, host_of(self.group))

    def wait(self, test, what):
        # A frame steps the lens by 1/30 s at most, so where the software renderer is slow (a busy machine) a
        # glide of about 40 frames takes far longer than its second.
        last = {}

        def seen():
            last["look"] = self.look()
            return last["look"] if test(last["look"]) else None

        try:
            return wait_until(seen, timeout=90, what=what)
        except AssertionError as error:
            raise AssertionError(f"{error}; last seen: {last.get('look')}") from None

    def speed(self, s):
        self.app.script("window.glassSpeed(arguments[0])", s)

    def option(self, name):
        """A selector of the option with that text (marked for the purpose)."""
        self.app.script("document.querySelectorAll(arguments[0] + ' [role=radio]').forEach((e) => "
                        "e.toggleAttribute('data-test-option', e.textContent === arguments[1]))", host_of(self.group), name)
        return f"{host_of(self.group)} [data-test-option]"

    def centre_x(self, name):
        return self.app.script("return (r => r.left + r.width / 2)(document.querySelector(arguments[0]).getBoundingClientRect())",
                               self.option(name))

    def shot(self, name):
        # The web view's picture trails the page by a few frames: give it time to show the last one.
        time.sleep(1)
        os.makedirs(SHOTS, exist_ok=True)
        self.app.screenshot(os.path.join(SHOTS, f"app-{self.group.lower()}-{name}.png"))


# What WebKit's driver says when the page's web process died or stopped answering.
WEB_PROCESS_LOST = "page crash or hang"


class LensInTheApp(unittest.TestCase):
    restarted = False

    @classmethod
    def setUpClass(cls):
        cls.app = App().start()

    @classmethod
    def tearDownClass(cls):
        cls.app.close()

    def each_control(self, check):
        for row in CONTROLS:
            with self.subTest(control=row[1]):
                try:
                    self.check_control(row, check)
                except AssertionError as e:
                    # Under Xvfb the web view's process now and then dies outside this program: Mesa's software
                    # rasterizer faults in its compositor thread (swrast_dri.so in the kernel log), or WebKit
                    # stops on one of its own checks. One fresh app per run may take the control again; a second
                    # loss fails the test. The driver does not always say the process is gone (a call cut off by
                    # the crash gets "unknown error"), so a view that no longer runs a trivial script is lost too.
                    lost = WEB_PROCESS_LOST in str(e) or not self.view_answers()
                    if not lost or LensInTheApp.restarted:
                        raise
                    LensInTheApp.restarted = True
                    print(f"web process lost ({e}); {row[1]} again in a fresh app", file=sys.stderr)
                    LensInTheApp.app.close()
                    LensInTheApp.app = App().start()
                    self.check_control(row, check)

    def view_answers(self):
        try:
            return self.app.script("return 1") == 1
        except AssertionError:
            return False

    def check_control(self, row, check):
        control = Control(self.app, *row)
        control.open()
        check(control)

    def test_the_web_view_offers_webgl2(self):
        self.assertTrue(self.app.script("return !!document.createElement('canvas').getContext('webgl2')"))

    def test_a_click_glides_the_lens_from_the_old_option_to_the_new_one(self):
        def check(c):
            # the lens lifts on the old option; it is stopped and photographed a third of the way to the new one
            start, end = c.centre_x(c.first), c.centre_x(c.other)
            self.app.script("window.glassStopPast(arguments[0], arguments[1], 0.3)", start, end)
            c.speed(0.12)
            # Selected by the page's own click: a tap through X input turns into a press and hold (the lens lifts
            # under the pointer) whenever a busy machine delivers its release over 100 ms after its press. The
            # pointer's own ways to select are the next test's.
            self.app.script("document.querySelector(arguments[0]).click()", c.option(c.other))
            c.wait(lambda l: l["moving"] and l["pixels"] > 0 and abs(l["x"] - start) > 0.3 * abs(end - start), "the lens to glide")
            mid = c.look()
            c.shot("slide-mid")
            self.assertEqual(mid["checked"], [c.other])
            self.assertTrue(mid["traveling"])
            self.assertEqual(mid["opacity"], "0")
            self.assertLess(abs(mid["x"] - start), abs(end - start) - 4)
            c.speed(1)
            rest = c.wait(lambda l: not l["moving"] and l["pixels"] == 0, "the lens to go")
            c.shot("after-slide")
            self.assertEqual(rest["checked"], [c.other])
            self.assertEqual(rest["opacity"], "1")
            self.assertEqual(rest["problems"], [])

        self.each_control(check)

    def test_press_hold_and_drag_carry_the_lens_and_a_drop_selects(self):
        def check(c):
            to_x, y = self.app.screen_point(c.option(c.first))
            from_x, _ = self.app.screen_point(c.option(c.other))
            with XInput() as x:
                # held on another option: the lens grows under the pointer
                x.move(from_x, y)
                x.button(True)
                c.wait(lambda l: l["moving"] and l["pixels"] > 0, "the lens under the pointer")
                time.sleep(0.7)
                held = c.look()
                c.shot("held")
                self.assertAlmostEqual(held["x"], c.centre_x(c.other), delta=5)
                self.assertEqual(held["opacity"], "0")
                # dragged back to the selected option and dropped: nothing is selected
                for i in range(1, 9):
                    x.move(from_x + (to_x - from_x) * i / 8, y, pause=0.03)
                first_x = c.centre_x(c.first)
                c.wait(lambda l: l["pixels"] > 0 and abs(l["x"] - first_x) <= 5, "the lens to follow the drag")
                c.shot("drag")
                x.button(False)
                rest = c.wait(lambda l: not l["moving"] and l["pixels"] == 0, "the lens to go")
                self.assertEqual(rest["checked"], [c.first])
                # pressed on the selected option, dragged to another and dropped there: selected
                x.button(True)
                c.wait(lambda l: l["moving"], "the lens to swell")
                for i in range(1, 9):
                    x.move(to_x + (from_x - to_x) * i / 8, y, pause=0.03)
                x.button(False)
            rest = c.wait(lambda l: not l["moving"] and l["pixels"] == 0 and l["checked"] == [c.other], "the drop to select")
            self.assertEqual(rest["opacity"], "1")
            self.assertEqual(rest["problems"], [])

        self.each_control(check)

    def test_a_keyboard_change_moves_the_css_highlight_alone(self):
        def check(c):
            self.app.script("document.querySelector(arguments[0]).focus()", c.option(c.first))
            with XInput() as x:
                x.move(*self.app.screen_point("main"))
                x.key("right", True)
                x.key("right", False)
            c.wait(lambda l: l["checked"] != [c.first], "the selection to move")
            time.sleep(0.3)
            after = c.look()
            self.assertFalse(after["seen"])
            self.assertEqual((after["moving"], after["pixels"], after["opacity"]), (False, 0, "1"))

        self.each_control(check)


class ControlsWithoutWebGL2(unittest.TestCase):
    """Mesa limited to OpenGL ES 2 gives the web view no WebGL2, as on a machine whose driver lacks it."""

    @classmethod
    def setUpClass(cls):
        cls.app = App().start(MESA_GLES_VERSION_OVERRIDE="2.0")

    @classmethod
    def tearDownClass(cls):
        cls.app.close()

    def test_the_controls_select_by_click_and_keyboard_with_the_css_highlight_alone(self):
        self.assertFalse(self.app.script("return !!document.createElement('canvas').getContext('webgl2')"))
        for row in CONTROLS:
            with self.subTest(control=row[1]):
                c = Control(self.app, *row)
                c.open(lens=False)
                self.app.click(c.option(c.other))
                c.wait(lambda l: l["checked"] == [c.other], "a click to select")
                self.app.script("document.querySelector(arguments[0]).focus()", c.option(c.other))
                with XInput() as x:
                    x.key("left", True)
                    x.key("left", False)
                c.wait(lambda l: l["checked"] != [c.other], "a key to select")
                self.app.click(c.option(c.first))
                rest = c.wait(lambda l: l["checked"] == [c.first], "a click to select")
                time.sleep(0.3)
                rest = c.look()
                self.assertFalse(rest["seen"])
                self.assertEqual((rest["moving"], rest["pixels"], rest["opacity"], rest["problems"]), (False, 0, "1", []))


if __name__ == "__main__":
    unittest.main()
