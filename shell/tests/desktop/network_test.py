"""User code cannot reach the network from the real app: each probe of shell/tests/network-probes.json (a
run that tries one channel, in JavaScript or Python) against a loopback server of this test ends in
an error, and the server receives nothing. The page harness runs the same probes in Chromium."""
import glob
import json
import os
import socketserver
import threading
import time
import unittest

from harness import App, NAMES, REPO, wait_until

ORIGIN = NAMES["appOrigin"]
with open(os.path.join(REPO, "shell", "tests", "network-probes.json"), encoding="utf-8") as f:
    PROBES = json.load(f)["probes"]

SETTLE_SECONDS = 5  # how long a started request may stay unsettled (see the probes' comment)
RUN = """
    const [request, done] = arguments;
    window.runner.runCode(request).then(done, (error) => done({ error: 'runCode rejected: ' + error }));
"""


class LoopbackServer(socketserver.ThreadingTCPServer):
    """Counts every connection and answers it with a readable script, as a careless server would."""

    daemon_threads = True
    allow_reuse_address = True

    def __init__(self):
        self.connections = 0

        class Handler(socketserver.BaseRequestHandler):
            def handle(inner):
                self.connections += 1
                body = b"export default 1;"
                inner.request.sendall(b"HTTP/1.1 200 OK\r\nAccess-Control-Allow-Origin: *\r\n"
                                      b"Content-Type: text/javascript\r\nContent-Length: "
                                      + str(len(body)).encode() + b"\r\nConnection: close\r\n\r\n" + body)

        super().__init__(("127.0.0.1", 0), Handler)
        self.port = self.server_address[1]


def request(language, code):
    return {"language": language, "code": code,
            "fn": {"name": "f", "params": [{"name": "x", "pythonType": "", "kind": "plain"}], "returnType": "",
                   "returnKind": "plain"},
            "cases": [{"args": [0], "expected": None}], "timeoutMs": 10_000}


class UserCodeNetwork(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = LoopbackServer()
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.app = App().start()
        runner = "/_astro/" + os.path.basename(glob.glob(os.path.join(REPO, "dist", "_astro", "runner.*.js"))[0])
        cls.app.navigate(ORIGIN + "/about")
        cls.app.script_async("const done = arguments[0];"
                             f"import({json.dumps(runner)}).then((m) => {{ window.runner = m; done(true); }});")

    @classmethod
    def tearDownClass(cls):
        cls.app.close()
        cls.server.shutdown()
        cls.server.server_close()

    def run_code(self, language, code):
        code = code.replace("{{http}}", f"http://127.0.0.1:{self.server.port}")
        code = code.replace("{{ws}}", f"ws://127.0.0.1:{self.server.port}")
        # The first Python run loads the interpreter, which takes long on a busy machine.
        return self.app.script_async(RUN, request(language, code), timeout=180)

    def test_every_probe_ends_in_an_error_and_the_server_receives_nothing(self):
        for probe in PROBES:
            with self.subTest(f"{probe['language']} {probe['channel']}"):
                result = self.run_code(probe["language"], probe["code"])
                pending = False
                if "settle" in probe:
                    deadline = time.monotonic() + SETTLE_SECONDS
                    while True:
                        time.sleep(0.1)
                        result = self.run_code(probe["language"], probe["settle"])
                        pending = result.get("outcomes", [{}])[0].get("actual") == "pending"
                        if not pending or time.monotonic() > deadline:
                            break
                self.assertNotIn("error", result)
                self.assertEqual(len(result["outcomes"]), 1, result)
                if not pending:
                    self.assertIsInstance(result["outcomes"][0].get("error"), str, result)
                self.assertEqual(self.server.connections, 0)
        time.sleep(1)  # nothing arrives late either
        self.assertEqual(self.server.connections, 0)


if __name__ == "__main__":
    unittest.main()
