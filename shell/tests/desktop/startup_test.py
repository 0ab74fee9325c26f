"""Start-up and shutdown of the real program: the forced failures of the test build, a missing
display, a closed or broken standard error, and closing the window."""
import os
import re
import signal
import subprocess
import time
import unittest

from harness import App, BUILD, NAMES, wait_until

FORCED = "quorpel-code-test"
CONTEXT_THREAD = "builds the generated app context"
START_SOURCE = r"shell/src/lib/start_app\.cpp:\d+"


class ForcedFailures(unittest.TestCase):
    def setUp(self):
        self.app = App(FORCED)

    def tearDown(self):
        self.app.close()

    def test_each_failure_prints_its_reports_in_order_and_exits_101(self):
        cases = {
            "thread": [r"unable to create thread with 8MiB stack: code 11 \(EAGAIN\): Resource temporarily unavailable"],
            "join": [rf"thread 'main' failed at {START_SOURCE}: failed to wait for the context thread: "
                     r"code 35 \(EDEADLK\): .+"],
            "context": [rf"thread '{CONTEXT_THREAD}' failed at {START_SOURCE}: building the application context "
                        r"failed: invalid version \"0\.1\": expected major\.minor\.patch",
                        r"the generated application context failed during its creation"],
            "build": [rf"error while starting {NAMES['productName']}: the application could not be built "
                      r"\(forced by a test build\)"],
            "window": [r"Failed to setup app: the window could not be created \(forced by a test build\)"],
        }
        for failure, lines in cases.items():
            with self.subTest(failure=failure):
                status, stderr = self.app.run(QUORPEL_TEST_FAILURE=failure)
                self.assertEqual(status, 101, stderr)
                written = stderr.splitlines()
                self.assertEqual(len(written), len(lines), stderr)
                for pattern, line in zip(lines, written):
                    self.assertRegex(line, "^" + pattern + "$")

    def test_memory_exhaustion_and_stack_overflow_abort_at_once(self):
        cases = {
            "memory": r"memory allocation of \d+ bytes failed",
            "stack": rf"thread '{CONTEXT_THREAD}' has overflowed its stack",
        }
        for failure, pattern in cases.items():
            with self.subTest(failure=failure):
                status, stderr = self.app.run(QUORPEL_TEST_FAILURE=failure)
                self.assertEqual(status, -signal.SIGABRT, stderr)
                self.assertRegex(stderr, pattern)

    def test_a_closed_or_broken_standard_error_neither_crashes_nor_hangs_the_report(self):
        env = self.app.env(QUORPEL_TEST_FAILURE="context")
        closed = subprocess.run([self.app.executable], env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, preexec_fn=lambda: os.close(2), timeout=30)
        self.assertEqual(closed.returncode, 101)

        read_end, write_end = os.pipe()
        os.close(read_end)  # nobody will read: every write fails with a broken pipe
        try:
            broken = subprocess.run([self.app.executable], env=env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=write_end, timeout=30)
        finally:
            os.close(write_end)
        self.assertEqual(broken.returncode, 101)


class Shutdown(unittest.TestCase):
    def test_closing_the_window_exits_0_with_empty_standard_error_whatever_the_arguments(self):
        app = App()
        try:
            app.launch("--help", "index.html", "-x")
            self.assertEqual(app.close_window(), 0)
            self.assertEqual(app.stderr(), "")
        finally:
            app.close()

    def test_without_a_display_the_start_fails_with_101(self):
        app = App()
        try:
            status, stderr = app.run(DISPLAY="", WAYLAND_DISPLAY="")
            self.assertEqual(status, 101)
            self.assertRegex(stderr.splitlines()[-1], rf"^error while starting {NAMES['productName']}: .+")
        finally:
            app.close()


if __name__ == "__main__":
    unittest.main()
