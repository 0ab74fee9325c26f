"""The installed program (scripts/test-package.sh installs the Debian package first): it starts, its
window shows the roadmap, and closing the window ends it with status 0."""
import os
import re
import unittest

from harness import App, NAMES, wait_until

PROGRAM = os.environ.get("QUORPEL_INSTALLED_PROGRAM", "/usr/bin/quorpel-code")
IDENTIFIER = NAMES["appIdentifier"]


@unittest.skipUnless(os.path.exists(PROGRAM), f"{PROGRAM} is not installed")
class InstalledProgram(unittest.TestCase):
    def test_the_installed_files_are_in_place(self):
        with open(f"/usr/share/applications/{IDENTIFIER}.desktop", encoding="utf-8") as f:
            entry = f.read()
        self.assertIn(f"Exec={os.path.basename(PROGRAM)}\n", entry)
        self.assertIn(f"Icon={IDENTIFIER}\n", entry)
        self.assertRegex(entry, r"Categories=.*Education;.*Development;")
        for size in ("32x32", "128x128", "256x256"):
            self.assertTrue(os.path.exists(f"/usr/share/icons/hicolor/{size}/apps/{IDENTIFIER}.png"), size)

    def test_starts_shows_the_roadmap_and_closes_with_status_0(self):
        app = App(PROGRAM)
        try:
            app.start()
            self.assertEqual(app.script("return location.pathname"), "/index.html")
            heading = wait_until(lambda: app.script(
                "const h = document.querySelector('section[aria-label=Roadmap] h2'); return h && h.textContent"),
                timeout=60, what="the roadmap")
            self.assertRegex(heading, re.compile(r"roadmap$"))
            self.assertEqual(app.close_window(), 0)
        finally:
            app.close()


if __name__ == "__main__":
    unittest.main()
