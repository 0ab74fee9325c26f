"""Runs the real executable under the X server of xvfb-run and drives it through WebKitWebDriver.

Each App gets its own HOME and XDG folders (kept across restarts of the same App), a private
session bus, and its standard error captured to a file.
"""
import base64
import ctypes
import glob
import json
import os
import shutil
import sqlite3
import socket
import struct
import subprocess
import tempfile
import time
import urllib.error
import urllib.request
import zlib

ROOT = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(ROOT, "..", "..", ".."))
BUILD = os.environ.get("QUORPEL_BUILD_DIR", os.path.join(REPO, "build", "shell"))

with open(os.path.join(REPO, "app-names.json"), encoding="utf-8") as f:
    NAMES = json.load(f)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


KEYSYMS = {"ctrl": 0xFFE3, "shift": 0xFFE1, "alt": 0xFFE9, "left": 0xFF51, "right": 0xFF53, "f5": 0xFFC2,
           "r": ord("r")}


def _x11():
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    return x11, xtst


class XInput:
    """Pointer and key input on the X screen through XTEST, step by step (a press held across moves, a drag).
    Each step is flushed and given a moment to arrive."""

    def __init__(self):
        self.x11, self.xtst = _x11()
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise AssertionError("no X display for input")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.x11.XCloseDisplay(self.display)

    def _step(self, send, pause=0.05):
        send()
        self.x11.XFlush(self.display)
        time.sleep(pause)

    def move(self, x, y, pause=0.05):
        self._step(lambda: self.xtst.XTestFakeMotionEvent(self.display, -1, int(x), int(y), 0), pause)

    def button(self, down, number=1, pause=0.05):
        self._step(lambda: self.xtst.XTestFakeButtonEvent(self.display, number, 1 if down else 0, 0), pause)

    def key(self, name, down):
        code = self.x11.XKeysymToKeycode(self.display, KEYSYMS[name])
        self._step(lambda: self.xtst.XTestFakeKeyEvent(self.display, code, 1 if down else 0, 0))


def x_input(x, y, keys=(), button=None):
    """Moves the pointer to (x, y) on the X screen, then presses the keys ("ctrl", "alt", "left", ...)
    in order and, with them held, clicks `button`; then lets everything go in reverse order."""
    with XInput() as xi:
        xi.move(x, y)
        for k in keys:
            xi.key(k, True)
        if button is not None:
            xi.button(True, button)
            xi.button(False, button)
        for k in reversed(keys):
            xi.key(k, False)


def x_click(x, y, keys=()):
    """Moves the pointer to (x, y) on the X screen and clicks the first button, keys held."""
    x_input(x, y, keys, button=1)


def window_origin(title):
    """The screen position of the content of the shown window with that title (no WebDriver needed)."""
    x11, _ = _x11()
    ulong = ctypes.c_ulong
    x11.XDefaultRootWindow.restype = ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ulong, ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                               ctypes.POINTER(ctypes.POINTER(ulong)), ctypes.POINTER(ctypes.c_uint)]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ulong, ctypes.POINTER(ctypes.c_void_p)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ulong, ulong, ctypes.c_int, ctypes.c_int,
                                          ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ulong)]

    class Attributes(ctypes.Structure):  # XWindowAttributes
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                    ("root", ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                    ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ulong),
                    ("backing_pixel", ulong), ("save_under", ctypes.c_int), ("colormap", ulong),
                    ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                    ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                    ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ulong, ctypes.POINTER(Attributes)]
    display = x11.XOpenDisplay(None)
    if not display:
        raise AssertionError("no X display")
    try:
        root = x11.XDefaultRootWindow(display)

        def viewable(window):
            attributes = Attributes()
            return x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)) and attributes.map_state == 2

        def find(window):
            name = ctypes.c_void_p()
            if x11.XFetchName(display, window, ctypes.byref(name)) and name.value:
                same = ctypes.string_at(name.value).decode("utf-8", "replace") == title
                x11.XFree(name)
                if same and viewable(window):
                    return window
            parent, children, count = ulong(), ctypes.POINTER(ulong)(), ctypes.c_uint()
            if not x11.XQueryTree(display, window, ctypes.byref(ulong()), ctypes.byref(parent),
                                  ctypes.byref(children), ctypes.byref(count)):
                return None
            try:
                for i in range(count.value):
                    found = find(children[i])
                    if found:
                        return found
            finally:
                if children:
                    x11.XFree(children)
            return None

        window = find(root)
        if not window:
            raise AssertionError(f"no shown window titled {title!r}")
        x, y = ctypes.c_int(), ctypes.c_int()
        x11.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(ulong()))
        return x.value, y.value
    finally:
        x11.XCloseDisplay(display)


def screenshot(path):
    """Writes the whole X screen to `path` as a PNG."""
    x11, _ = _x11()
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]

    class Image(ctypes.Structure):  # the head of XImage
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]

    display = x11.XOpenDisplay(None)
    if not display:
        raise AssertionError("no X display")
    try:
        screen = x11.XDefaultScreen(display)
        width, height = x11.XDisplayWidth(display, screen), x11.XDisplayHeight(display, screen)
        pointer = x11.XGetImage(display, x11.XDefaultRootWindow(display), 0, 0, width, height, 0xFFFFFFFF, 2)
        image = Image.from_address(pointer)
        raw = ctypes.string_at(image.data, image.bytes_per_line * height)
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XFree(image.data)  # what XDestroyImage, a macro, would do
        x11.XFree(pointer)
    finally:
        x11.XCloseDisplay(display)
    rows = bytearray()
    for y in range(height):  # 32-bit BGRX pixels to RGB rows, each after its filter byte
        line = raw[y * image.bytes_per_line:y * image.bytes_per_line + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows += b"\0" + rgb

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))


def wait_until(predicate, timeout=20.0, step=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    raise AssertionError(f"timed out waiting for {what}")


def sandbox_works():
    """WebKit runs its web processes in a bubblewrap sandbox, which some CI containers forbid."""
    try:
        return subprocess.run(["bwrap", "--ro-bind", "/", "/", "true"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=10).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


SANDBOX_WORKS = sandbox_works()


class SessionBus:
    """A private D-Bus session bus, so that GTK finds one and stays quiet."""

    def __init__(self):
        self.process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.process.stdout.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait(10)
        self.process.stdout.close()


class App:
    def __init__(self, executable="quorpel-code", home=None):
        self.executable = os.path.join(BUILD, executable)
        self.home = home or tempfile.mkdtemp(prefix="quorpel-home-")
        self.own_home = home is None
        self.bus = SessionBus()
        self.process = None
        self.driver = None
        self.session = None
        self.stderr_path = None

    # --- environment -----------------------------------------------------------------------
    def env(self, **extra):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "DBUS_"))}
        env.update(
            HOME=self.home,
            XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
            XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            XDG_RUNTIME_DIR=self.runtime_dir(),
            DBUS_SESSION_BUS_ADDRESS=self.bus.address,
            NO_AT_BRIDGE="1",
            GTK_A11Y="none",
        )
        if not SANDBOX_WORKS:
            env["WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"] = "1"
        env.update(extra)
        return env

    def runtime_dir(self):
        path = os.path.join(self.home, "run")
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    # --- running ---------------------------------------------------------------------------
    def run(self, *args, timeout=30, **extra_env):
        """Runs the program to its end; returns (status, stderr text)."""
        done = subprocess.run([self.executable, *args], env=self.env(**extra_env), stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=timeout)
        return done.returncode, done.stderr.decode("utf-8", "replace")

    def launch(self, *args, **extra_env):
        """Starts the program as a user would, without automation."""
        fd, self.stderr_path = tempfile.mkstemp(prefix="quorpel-stderr-")
        self.process = subprocess.Popen([self.executable, *args], env=self.env(**extra_env), stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=fd)
        os.close(fd)
        return self

    def start(self, *args, **extra_env):
        """Starts the program with automation on and attaches a WebDriver session to it. (Under
        automation the web view keeps its storage in memory: see local_storage for the real one.)
        A start whose session never comes (the inspector's port, free when chosen, may be taken by
        then on a busy machine) is tried once more on other ports."""
        for attempt in (1, 2):
            inspector = free_port()
            self.launch(*args, **{NAMES["automationVariable"]: "true",
                                  "WEBKIT_INSPECTOR_SERVER": f"127.0.0.1:{inspector}", **extra_env})
            try:
                self.attach(inspector)
                return self
            except AssertionError:
                if attempt == 2 or self.process.poll() is not None:
                    self.close()  # a failed start leaves no driver, bus or program behind
                    raise
                self.stop()
                os.unlink(self.stderr_path)
            except BaseException:
                self.close()
                raise
        return self

    def close_window(self, timeout=20):
        """Closes the window as its close button does, and returns the exit status."""
        helper = os.path.join(BUILD, "tests", "desktop", "close_window")
        # The window takes a moment to appear; retry until it is there.
        wait_until(lambda: subprocess.run([helper, NAMES["productName"]]).returncode == 0
                   or self.process.poll() is not None, timeout=timeout, step=0.2, what="the window")
        return self.process.wait(timeout)

    def local_storage(self):
        """The items the web view stored on disk for the app's pages, as {key: value}."""
        pattern = os.path.join(self.home, ".local", "share", NAMES["appIdentifier"], "storage", "**",
                               "LocalStorage", "localstorage.sqlite3")
        items = {}
        for path in glob.glob(pattern, recursive=True):
            try:
                with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
                    for key, value in db.execute("SELECT key, value FROM ItemTable"):
                        items[key] = value.decode("utf-16-le") if isinstance(value, bytes) else value
            except sqlite3.OperationalError:
                pass  # the web view is still setting the database up

        return items

    def attach(self, inspector):
        port = free_port()
        self.driver = subprocess.Popen(["WebKitWebDriver", f"--port={port}", f"--target=127.0.0.1:{inspector}"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{port}"
        wait_until(self._driver_ready, what="WebKitWebDriver")

        def new_session():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended early: {self.stderr()}")
            # The driver answers once the program's web view is ready, which takes a while on a busy
            # machine; it fails at once only while the program is not listening yet (then retry).
            reply = self.request("POST", "/session", {"capabilities": {}}, timeout=150)
            return reply.get("value", {}).get("sessionId")

        try:
            self.session = wait_until(new_session, timeout=150, step=0.2, what="a WebDriver session")
        except AssertionError as error:
            raise AssertionError(f"{error}; the program wrote: {self.stderr()!r}") from None
        wait_until(lambda: self.script("return document.readyState") == "complete", timeout=60,
                   what="the first page")

    def _driver_ready(self):
        try:
            with urllib.request.urlopen(self.base + "/status", timeout=1):
                return True
        except OSError:
            return False

    def request(self, method, path, body=None, timeout=60):
        data = json.dumps(body).encode() if body is not None else None
        req = urllib.request.Request(self.base + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(req, timeout=timeout) as reply:
                return json.load(reply)
        except urllib.error.HTTPError as error:
            return json.load(error)
        except (OSError, ValueError):
            return {}

    def command(self, method, path, body=None, timeout=60):
        reply = self.request(method, f"/session/{self.session}{path}", body, timeout=timeout)
        value = reply.get("value")
        if isinstance(value, dict) and "error" in value:
            raise AssertionError(f"{method} {path}: {value}")
        return value

    def script(self, source, *args):
        return self.command("POST", "/execute/sync", {"script": source, "args": list(args)})

    def script_async(self, source, *args, timeout=60):
        """`source` calls arguments[arguments.length - 1] with its result, within `timeout` seconds."""
        if timeout != 60:
            self.command("POST", "/timeouts", {"script": int(timeout * 1000)})
        return self.command("POST", "/execute/async", {"script": source, "args": list(args)}, timeout=timeout + 5)

    def element(self, css):
        return self.command("POST", "/element", {"using": "css selector", "value": css})

    def screen_point(self, css):
        """The centre of the element on the X screen."""
        left, top = self.script(f"const r = document.querySelector({json.dumps(css)}).getBoundingClientRect();"
                                "return [r.left + r.width / 2, r.top + r.height / 2];")
        window = self.command("GET", "/window/rect")
        return int(window["x"] + left), int(window["y"] + top)

    def click(self, css, *keys):
        """A real mouse click (X server input, as a user's) at the centre of the element, with keys
        ("ctrl", "shift") held. WebKitGTK's WebDriver cannot simulate input, so XTEST does it."""
        x_click(*self.screen_point(css), keys)

    def screenshot(self, path):
        """Writes the web view's picture as a PNG file."""
        data = self.command("GET", "/screenshot")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def navigate(self, url):
        self.command("POST", "/url", {"url": url})

    def stderr(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def stop(self):
        """Ends the WebDriver link and the program (not a user's close; see close_window)."""
        if self.driver:
            self.driver.terminate()
            self.driver.wait(10)
            self.driver = None
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)

    def close(self):
        self.stop()
        if self.bus:
            self.bus.close()
            self.bus = None
        if self.stderr_path and os.path.exists(self.stderr_path):
            os.unlink(self.stderr_path)
        if self.own_home:
            shutil.rmtree(self.home, ignore_errors=True)


# The schemes and types a page could try to hand to the desktop.
HANDLED = ["x-scheme-handler/https", "x-scheme-handler/http", "x-scheme-handler/mailto", "x-scheme-handler/tel",
           "x-scheme-handler/javascript", "x-scheme-handler/file", "x-scheme-handler/about", "x-scheme-handler/data",
           "text/plain", "inode/directory"]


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


def opened_addresses(home, settle=1.5):
    """The addresses the fake browser was started with, after a moment for any (wrong) extra ones."""
    time.sleep(settle)
    path = os.path.join(home, "opened.txt")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return f.read().splitlines()
