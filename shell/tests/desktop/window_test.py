"""The main window and its web view, with the real program and the built site."""
import json
import os
import re
import unittest

from harness import App, BUILD, NAMES, REPO, wait_until

ORIGIN = NAMES["appOrigin"]
BRIDGE = NAMES["bridgeGlobal"]
DIST = os.path.join(REPO, "dist")


def policy():
    with open(os.path.join(BUILD, "site-policy.json"), encoding="utf-8") as f:
        return json.load(f)


def title_of(page_key):
    with open(DIST + page_key, encoding="utf-8") as f:
        match = re.search(r"<title>(.*?)</title>", f.read(), re.S)
    return match.group(1) if match else ""


class MainWindow(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = App().start()
        cls.first_address = cls.app.script("return location.href")

    @classmethod
    def tearDownClass(cls):
        cls.app.close()

    def setUp(self):
        self.app.navigate(ORIGIN + "/")

    def test_opens_at_its_size_and_cannot_be_made_smaller_than_its_minimum(self):
        self.assertEqual(self.app.script("return [innerWidth, innerHeight]"), [1280, 860])
        self.app.command("POST", "/window/rect", {"width": 100, "height": 100})
        try:
            self.assertEqual(self.app.script("return [innerWidth, innerHeight]"), [360, 520])
        finally:
            self.app.command("POST", "/window/rect", {"width": 1280, "height": 860})

    def test_the_start_page_is_the_app_origin_with_the_bridge_object(self):
        self.assertEqual(self.first_address, ORIGIN + "/index.html")
        self.assertEqual(self.app.script("return document.title"), title_of("/index.html"))
        self.assertEqual(self.app.script(f"return typeof window[{json.dumps(BRIDGE)}]"), "object")

    def test_an_extensionless_address_loads_its_page(self):
        pages = sorted(k for k in policy()["pages"] if k != "/index.html")
        if not pages:
            self.skipTest("the built site has only its start page")
        for key in pages[:2]:
            address = ORIGIN + key[: -len(".html")]
            self.app.navigate(address)
            self.assertEqual(self.app.script("return location.href"), address)
            self.assertEqual(self.app.script("return document.title"), title_of(key))

    def test_an_unknown_address_shows_the_start_page_as_a_page_whatever_its_extension(self):
        for path in ("/no/such/page", "/notes.txt", "/picture.svg", "/problems/two-sum.json", "/_astro/gone.js"):
            with self.subTest(path=path):
                self.app.navigate(ORIGIN + path)
                self.assertEqual(self.app.script("return [document.contentType, document.title]"),
                                 ["text/html", title_of("/index.html")])

    def test_only_inline_scripts_built_with_the_site_run(self):
        with open(os.path.join(DIST, "index.html"), encoding="utf-8") as f:
            html = f.read()
        own = re.findall(r"<script(?:\s[^>]*)?>([^<]+)</script>", html)
        outcome = self.app.script_async(
            """
            const [ownScript, done] = arguments;
            const violations = [];
            document.addEventListener('securitypolicyviolation', (e) => violations.push(e.sample || e.violatedDirective));
            const add = (text) => { const s = document.createElement('script'); s.textContent = text; document.head.append(s); };
            add('window.__notInTable = 1;');
            // The violation is reported a moment later, longer on a busy machine.
            const started = Date.now();
            const next = () => {
              if (violations.length === 0 && Date.now() - started < 5000) { setTimeout(next, 50); return; }
              const before = violations.length;
              if (ownScript !== null) add(ownScript);
              setTimeout(() => done([window.__notInTable === undefined, violations.length, before]), 500);
            };
            next();
            """,
            own[0] if own else None)
        blocked, violations, before = outcome
        self.assertTrue(blocked, "an inline script outside the table ran")
        self.assertEqual(before, 1)
        self.assertEqual(violations, 1, "an inline script of the site itself was refused")

    def test_pages_carry_the_policy_with_the_script_hashes(self):
        header = self.app.script_async(
            "const done = arguments[0]; fetch('/').then((r) => done(r.headers.get('Content-Security-Policy')));")
        script_src = next(d for d in header.split("; ") if d.startswith("script-src ")).split(" ")[1:]
        data = policy()
        expected = data["scriptFileHashes"] + data["pages"]["/index.html"]
        self.assertEqual(script_src[-len(expected):] if expected else [], expected)

    def test_webassembly_compiles_by_streaming(self):
        if not os.path.exists(os.path.join(DIST, "pyodide", "pyodide.asm.wasm")):
            self.skipTest("the built site has no interpreter")
        result = self.app.script_async(
            """
            const done = arguments[0];
            WebAssembly.compileStreaming(fetch('/pyodide/pyodide.asm.wasm'))
              .then(() => done('compiled'), (e) => done(String(e)));
            """)
        self.assertEqual(result, "compiled")


class LocalStorage(unittest.TestCase):
    """Under automation the web view keeps storage in memory, so this runs the test build as a user
    would, with one extra page script that records what it finds and leaves a value behind."""

    SCRIPT = """
        const found = localStorage.getItem('quorpel-code:restart-test');
        localStorage.setItem('quorpel-code:restart-seen', found === null ? 'nothing' : found);
        localStorage.setItem('quorpel-code:restart-test', 'kept');
    """

    def run_once(self, app, expected_seen):
        app.launch(QUORPEL_TEST_PAGE_SCRIPT=self.SCRIPT)
        wait_until(lambda: app.local_storage().get("quorpel-code:restart-seen") == expected_seen,
                   what=f"the page to find {expected_seen!r}")
        self.assertEqual(app.close_window(), 0)

    def test_survives_a_restart_in_the_user_data_folder(self):
        app = App("quorpel-code-test")
        try:
            self.run_once(app, "nothing")
            self.run_once(app, "kept")
        finally:
            app.close()


if __name__ == "__main__":
    unittest.main()
