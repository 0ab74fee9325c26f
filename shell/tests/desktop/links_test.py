"""Outside links and page-to-native calls with the real program, a temporary HOME and a fake default
handler registered through XDG for the schemes a page could try to open (it records each address)."""
import json
import os
import time
import unittest

from harness import App, NAMES, wait_until

ORIGIN = NAMES["appOrigin"]
BRIDGE = NAMES["bridgeGlobal"]
OPEN_URL = NAMES["openUrlCommand"]
HANDLED = ["x-scheme-handler/https", "x-scheme-handler/http", "x-scheme-handler/mailto", "x-scheme-handler/tel",
           "x-scheme-handler/javascript", "x-scheme-handler/file", "text/plain", "inode/directory"]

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


def install_fake_browser(home):
    """Records every address it is started with in $HOME/opened.txt."""
    record = os.path.join(home, "record-address")
    with open(record, "w") as f:
        f.write('#!/bin/sh\nprintf \'%s\\n\' "$1" >> "$(dirname "$0")/opened.txt"\n')
    os.chmod(record, 0o755)
    applications = os.path.join(home, ".local", "share", "applications")
    os.makedirs(applications, exist_ok=True)
    with open(os.path.join(applications, "fake-browser.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Fake browser\nNoDisplay=true\n"
                f"Exec={record} %u\nMimeType={';'.join(HANDLED)};\n")
    config = os.path.join(home, ".config")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\n" + "".join(f"{t}=fake-browser.desktop\n" for t in HANDLED))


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
        """The addresses handed to the fake browser, after a moment for any (wrong) extra ones."""
        time.sleep(settle)
        if not os.path.exists(self.opened_path()):
            return []
        with open(self.opened_path()) as f:
            return f.read().splitlines()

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
