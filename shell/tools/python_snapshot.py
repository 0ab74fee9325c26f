"""Makes the Python interpreter image for the engine of the shell's own web view and puts it into the built
site, before the site is embedded (the site's build makes the one for its own engine; see
site/runner/python-snapshot.ts). Run by the shell's build:

    python3 shell/tools/python_snapshot.py <site folder> <maker page folder> <stamp file>

The page runs in a bare view of this machine's WebKitGTK (tools/bare_view.c), in isolation; without a display
it runs under xvfb-run.
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "desktop"))
from harness import App, NAMES  # noqa: E402

MAGIC = b"QPYSNAP1"


def main(site, maker, stamp):
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", sys.executable, *sys.argv])
    out = tempfile.mkdtemp(prefix="quorpel-python-image-")
    view = App("bare_view")
    try:
        scheme = NAMES["appScheme"]
        done = subprocess.run(
            [view.executable, "--serve", f"/pyodide/={site}/pyodide", "--serve", f"/={maker}", "--out-dir", out,
             "--timeout", "900", scheme, f"{scheme}://localhost/"],
            env=view.env(), stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=960)
        made = os.listdir(out)
        if done.returncode != 0 or len(made) != 1:
            sys.exit(f"the Python image was not made (status {done.returncode}): {done.stdout}{done.stderr}")
        with open(os.path.join(out, made[0]), "rb") as f:
            if f.read(len(MAGIC)) != MAGIC:
                sys.exit(f"the page wrote no image: {made[0]}")
        shutil.move(os.path.join(out, made[0]), os.path.join(site, "pyodide", made[0]))
    finally:
        view.close()
        shutil.rmtree(out, ignore_errors=True)
    with open(stamp, "w", encoding="utf-8") as f:
        f.write(made[0] + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
