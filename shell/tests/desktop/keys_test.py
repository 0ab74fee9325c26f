"""Browser keys and mouse buttons in the real window, pressed as a user would (X server input): Alt+Left and
Alt+Right and the mouse's back and forward buttons go back and forward, F5 and Ctrl+R reload."""
import time
import unittest

from harness import App, NAMES, wait_until, x_input

ORIGIN = NAMES["appOrigin"]
MARK = "window.__notReloaded = true;"
MARKED = "return window.__notReloaded === true"


class BrowserKeys(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = App().start()

    @classmethod
    def tearDownClass(cls):
        cls.app.close()

    def setUp(self):
        # Two pages in the history, the window on the second.
        self.app.navigate(ORIGIN + "/about")
        self.app.navigate(ORIGIN + "/list")

    def press(self, keys=(), button=None):
        """Keys and a mouse button at the centre of the window, where the pointer gives it the keyboard."""
        window = self.app.command("GET", "/window/rect")
        x_input(int(window["x"] + window["width"] / 2), int(window["y"] + window["height"] / 2), keys, button)

    def location(self):
        return self.app.script("return location.href")

    def wait_for(self, address):
        wait_until(lambda: self.location() == address, what=address)

    def test_back_and_forward_by_keys_and_by_mouse_buttons(self):
        cases = [
            ("Alt+Left, Alt+Right", dict(keys=("alt", "left")), dict(keys=("alt", "right"))),
            ("back and forward buttons", dict(button=8), dict(button=9)),
        ]
        for name, back, forward in cases:
            with self.subTest(name):
                self.press(**back)
                self.wait_for(ORIGIN + "/about")
                self.press(**forward)
                self.wait_for(ORIGIN + "/list")

    def test_f5_and_ctrl_r_reload_the_page(self):
        for keys in (("f5",), ("ctrl", "r")):
            with self.subTest("+".join(keys)):
                self.app.script(MARK)
                self.press(keys)
                wait_until(lambda: self.app.script(MARKED) is False, what="the reload")
                self.assertEqual(self.location(), ORIGIN + "/list")
                self.assertEqual(self.app.script("return performance.getEntriesByType('navigation')[0].type"),
                                 "reload")

    def test_a_page_that_takes_alt_left_itself_keeps_it(self):
        # The code editor moves the cursor with Alt+Left; a page that handles the key stays where it is.
        self.app.script("""
            const field = document.createElement('input');
            field.id = 'takes-keys';
            field.addEventListener('keydown', (event) => { if (event.altKey) event.preventDefault(); });
            document.body.prepend(field);
            field.focus();
        """ + MARK)
        self.press(("alt", "left"))
        time.sleep(1.5)
        self.assertEqual([self.location(), self.app.script(MARKED)], [ORIGIN + "/list", True])
        # Elsewhere on the same page the key goes back.
        self.app.script("document.getElementById('takes-keys').blur();")
        self.press(("alt", "left"))
        self.wait_for(ORIGIN + "/about")


if __name__ == "__main__":
    unittest.main()
