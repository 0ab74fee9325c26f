"""Outside links and page-to-native calls with the real program, a temporary HOME and a fake default
handler registered through XDG for the schemes a page could try to open (it records each address)."""
import http.server
import json
import os
import threading
import time
import unittest

from harness import App, NAMES, install_fake_browser, opened_addresses, wait_until

ORIGIN = NAMES["appOrigin"]
BRIDGE = NAMES["bridgeGlobal"]
OPEN_URL = NAMES["openUrlCommand"]

# A link inside a shadow root: the site's own routing of other-origin links does not see it, so
# only the shell's click script can hand it on.
ADD_LINK = """
    const [href, target] = arguments;
    document.getElementById('link-host')?.remove();
    const host = document.createElement('div');
    host.id = 'link-host';
    host.style = 'position:fixed;top:20px;left:20px;width:240px;height:60px;z-index:2147483647';
    const link = document.createElement('a');
    link.href = href;
    if (target !== null) link.target = target;
    link.textContent = 'outside link';
    link.style = 'display:block;width:100%;height:100%;background:#fff';
    host.attachShadow({ mode: 'open' }).append(link);
    document.body.append(host);
"""

INVOKE = f"""
    const [command, args, done] = arguments;
    window[{json.dumps(BRIDGE)}].invoke(command, args).then(
      (value) => done(['resolved', value]), (error) => done(['rejected', String(error)]));
"""


class LoopbackPage:
    """A loopback server that answers every request with a small page, counting them."""

    def __init__(self):
        outer = self
        self.requests = 0

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                outer.requests += 1
                body = b"<!DOCTYPE html><title>elsewhere</title><p>elsewhere</p>"
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.address = f"http://127.0.0.1:{self.server.server_address[1]}/elsewhere"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()


class OutsideLinks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = App()
        install_fake_browser(cls.app.home)
        cls.app.start()

    @classmethod
    def tearDownClass(cls):
        cls.app.close()

    def setUp(self):
        self.app.navigate(ORIGIN + "/")
        self.forget_opened()

    def opened_path(self):
        return os.path.join(self.app.home, "opened.txt")

    def forget_opened(self):
        if os.path.exists(self.opened_path()):
            os.unlink(self.opened_path())

    def opened(self, settle=1.5):
        return opened_addresses(self.app.home, settle)

    def click_link(self, href, target, *modifiers):
        self.app.script(ADD_LINK, href, target)
        self.app.click("#link-host", *modifiers)

    def test_an_https_link_with_a_blank_target_hands_exactly_that_address_to_the_handler_once(self):
        address = "https://example.org/path?q=1#part"
        self.click_link(address, "_blank")
        wait_until(lambda: os.path.exists(self.opened_path()), what="the fake browser")
        self.assertEqual(self.opened(), [address])
        self.assertEqual(self.app.script("return location.href"), ORIGIN + "/")

    def test_a_plain_link_the_site_already_routed_is_not_opened_a_second_time(self):
        # Outside a shadow root the site's own routing may take the click first and cancel it; the
        # shell's script must then leave it alone, so the address opens exactly once either way.
        self.app.script("""
            const link = Object.assign(document.createElement('a'), {
              id: 'plain-link', href: 'https://example.org/plain', target: '_blank', textContent: 'plain' });
            link.style = 'position:fixed;top:100px;left:20px;width:240px;height:60px;display:block;'
                       + 'background:#fff;z-index:2147483647';
            document.body.append(link);
        """)
        self.app.click("#plain-link")
        wait_until(lambda: os.path.exists(self.opened_path()), what="the fake browser")
        self.assertEqual(self.opened(), ["https://example.org/plain"])

    def test_ctrl_or_shift_on_an_https_link_without_target_hands_it_on(self):
        for key in ("ctrl", "shift"):
            self.forget_opened()
            self.click_link("https://example.org/held", None, key)
            wait_until(lambda: os.path.exists(self.opened_path()), what="the fake browser")
            self.assertEqual(self.opened(), ["https://example.org/held"])

    def test_http_mailto_tel_and_javascript_links_open_nothing(self):
        for address in ("http://example.org/", "mailto:someone@example.org", "tel:+100200300",
                        "javascript:void(0)"):
            self.click_link(address, "_blank")
        self.assertEqual(self.opened(), [])
        self.assertEqual(self.app.script("return location.href"), ORIGIN + "/")

    def test_a_same_origin_link_navigates_inside_the_window(self):
        self.click_link(ORIGIN + "/no/such/page", None)
        wait_until(lambda: self.app.script("return location.href") == ORIGIN + "/no/such/page",
                   what="the navigation")
        self.assertEqual(self.opened(settle=0.5), [])

    def test_a_plain_click_on_an_outside_link_in_a_shadow_root_opens_the_browser_not_the_window(self):
        # Neither the site's routing nor the click script takes it; the window's own rule does.
        self.app.script("window.__samePage = true;")
        self.click_link("https://example.invalid/from-shadow", None)
        wait_until(lambda: os.path.exists(os.path.join(self.app.home, "opened.txt")), what="the fake browser")
        self.assertEqual(self.opened(), ["https://example.invalid/from-shadow"])
        self.assertEqual(self.app.script("return [location.href, window.__samePage]"), [ORIGIN + "/", True])

    def test_a_script_cannot_take_the_window_off_the_app(self):
        # https goes to the browser; everything else is refused. An address that answers is stopped when
        # its answer arrives; about:blank, which has none, is left again at once.
        with LoopbackPage() as loopback:
            cases = [
                ("https://example.invalid/scripted", ["https://example.invalid/scripted"], True),
                (loopback.address, [], True),
                ("data:text/html,<p>elsewhere</p>", [], True),
                ("mailto:someone@example.org", [], True),
                ("about:blank", [], False),
            ]
            for address, opened, same_page in cases:
                with self.subTest(address=address):
                    self.forget_opened()
                    # after the page has loaded, when a navigation gets its own history entry
                    wait_until(lambda: self.app.script("return document.readyState") == "complete", what="the page")
                    time.sleep(0.5)
                    self.app.script("window.__samePage = true; location.href = arguments[0];", address)
                    time.sleep(2)
                    wait_until(lambda: self.app.script("return location.href") == ORIGIN + "/",
                               what=f"the window back on its page, not {self.app.script('return location.href')}")
                    self.assertEqual(self.opened(settle=0.5), opened)
                    if same_page:
                        self.assertEqual(self.app.script("return window.__samePage === true"), True)
            self.assertGreater(loopback.requests, 0)  # the address was really asked, and still not shown

    def test_the_bridge_answers_with_null_or_the_refusal(self):
        cases = [
            (OPEN_URL, {"url": "https://example.org/ok"}, ["resolved", None]),
            (OPEN_URL, {"url": "http://example.org"}, ["rejected", "Not allowed to open url http://example.org"]),
            (OPEN_URL, {"url": "HTTPS://example.org"}, ["rejected", "Not allowed to open url HTTPS://example.org"]),
            (OPEN_URL, {"url": "file:///etc/passwd"}, ["rejected", "Not allowed to open url file:///etc/passwd"]),
            (OPEN_URL, {"url": "https://x", "with": "inAppBrowser"},
             ["rejected", "Not allowed to open url https://x with inAppBrowser"]),
            (OPEN_URL, {"url": 'https://a b"'},
             ["rejected", f"invalid arguments for command {OPEN_URL}: key url must be a well-formed URL"]),
            (OPEN_URL, {}, ["rejected", f"invalid arguments for command {OPEN_URL}: missing key url"]),
            (OPEN_URL, {"url": "https://example.org/" + "a" * 70000},
             ["rejected", "the arguments of a command may not exceed 65536 bytes"]),
            (OPEN_URL.upper(), {"url": "https://x"}, ["rejected", f"Command {OPEN_URL.upper()} not found"]),
        ]
        for command, args, expected in cases:
            with self.subTest(command=command, args=str(args)[:60]):
                self.assertEqual(self.app.script_async(INVOKE, command, args), expected)
        self.assertEqual(self.opened(), ["https://example.org/ok"])

    def test_a_call_without_the_key_is_dropped_and_the_key_never_reaches_standard_error(self):
        status = self.app.script_async(
            f"""
            const done = arguments[0];
            fetch('{NAMES["ipcScheme"]}://localhost/' + encodeURIComponent('{OPEN_URL}'), {{
              method: 'POST', headers: {{ 'Content-Type': 'application/json', 'Invoke-Key': '0'.repeat(32) }},
              body: JSON.stringify({{ url: 'https://example.org/forged' }}),
            }}).then((r) => done(r.status), (e) => done(String(e)));
            """)
        self.assertEqual(status, 403)
        self.assertEqual(self.opened(), [])
        stderr = self.app.stderr()
        self.assertIn("wrong invoke key", stderr)
        self.assertNotRegex(stderr, r"[0-9a-f]{32}")

    def test_a_cross_origin_frame_sees_no_bridge_and_its_calls_are_refused(self):
        self.app.script("""
            const frame = document.createElement('iframe');
            frame.id = 'foreign';
            frame.setAttribute('sandbox', 'allow-scripts');  // an opaque origin: another origin
            frame.srcdoc = '<p>framed</p>';
            document.body.append(frame);
        """)
        frame = self.app.element("#foreign")
        wait_until(lambda: self.app.script("return document.getElementById('foreign').contentDocument === null"),
                   what="the frame")
        self.app.command("POST", "/frame", {"id": frame})
        try:
            self.assertEqual(self.app.script(f"return typeof window[{json.dumps(BRIDGE)}]"), "undefined")
            outcome = self.app.script_async(
                f"""
                const done = arguments[0];
                const settle = (label) => (value) => done(label + ': ' + String(value));
                fetch('{NAMES["ipcScheme"]}://localhost/' + encodeURIComponent('{OPEN_URL}'), {{
                  method: 'POST', headers: {{ 'Content-Type': 'application/json' }},
                  body: JSON.stringify({{ url: 'https://example.org/from-frame' }}),
                }}).then((r) => done('status ' + r.status), settle('rejected'));
                """)
            self.assertNotIn("status 200", outcome)
            channel = self.app.script_async(
                f"""
                const done = arguments[0];
                const handlers = window.webkit && window.webkit.messageHandlers;
                if (!handlers || !handlers.invoke) {{ done('no channel'); return; }}
                handlers.invoke.postMessage({{ cmd: '{OPEN_URL}', args: {{ url: 'https://example.org/from-frame' }},
                                              key: 'f'.repeat(32) }})
                  .then((v) => done('answered ' + v), (e) => done('rejected ' + e));
                setTimeout(() => done('no answer'), 1500);
                """)
            self.assertEqual(channel, "rejected Error: the call was dropped")
        finally:
            self.app.command("POST", "/frame", {"id": None})
        self.assertEqual(self.opened(), [])


class MessageChannel(unittest.TestCase):
    """When the web view refuses the IPC scheme, calls go through the message channel: the test
    build leaves the scheme out to show that road."""

    def test_calls_are_answered_through_the_channel(self):
        app = App("quorpel-code-test")
        install_fake_browser(app.home)
        try:
            app.start(QUORPEL_TEST_NO_IPC_SCHEME="1")
            self.assertEqual(app.script_async(INVOKE, OPEN_URL, {"url": "https://example.org/channel"}),
                             ["resolved", None])
            self.assertEqual(app.script_async(INVOKE, OPEN_URL, {"url": "tel:+1"}),
                             ["rejected", "Not allowed to open url tel:+1"])
            wait_until(lambda: os.path.exists(os.path.join(app.home, "opened.txt")), what="the fake browser")
            time.sleep(1)
            with open(os.path.join(app.home, "opened.txt")) as f:
                self.assertEqual(f.read().splitlines(), ["https://example.org/channel"])
        finally:
            app.close()


if __name__ == "__main__":
    unittest.main()
