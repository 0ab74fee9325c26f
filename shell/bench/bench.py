"""Figures of the desktop app in WebKitGTK, each beside its reference, measured in one run.

    xvfb-run -a python3 shell/bench/bench.py        (after scripts/build-all.sh)

The references: a bare WebKitGTK view of the same size (shell/tools/bare_view.c) that serves the same built site
through a trivial in-memory scheme, with no policy and no bridge; and, for the Python start, the same phases in
Node and Chromium (npm run bench:runner -- --json). Nothing runs under automation: every program starts fresh
(own home folder), a script put into its pages (bench_page.js) measures and hands one result back.

Prints: cold start to first paint of "/" and the page's fetch of the interpreter's wasm file, shell against bare
view; serving the largest asset in the program against bare Brotli decoding; the executable against the
compressed set; where a Python start's time goes (today's fresh start against the start from the interpreter
image) in WebKitGTK, Node and Chromium, and the JavaScriptCore settings tried; the runner's cold start and Run
to verdict on a freshly opened problem page pressed at once and after 5 s, shell against bare view.
BENCH_RUNS sets the repetitions (default 5).
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "desktop"))
from harness import App, BUILD, NAMES, REPO, wait_until  # noqa: E402

RUNS = int(os.environ.get("BENCH_RUNS", "5"))
NODE = os.path.join(REPO, "node_modules", ".bin", "node")
DIST = os.path.join(REPO, "dist")
SCHEME = NAMES["appScheme"]
PROBLEM = "two-sum"
REQUEST = {
    "language": "python",
    "code": "class Solution:\n    def f(self, x):\n        return x + 1",
    "fn": {"name": "f", "params": [{"name": "x", "pythonType": "int", "kind": "plain"}], "returnType": "int",
           "returnKind": "plain"},
    "cases": [{"args": [20], "expected": 21}],
    "timeoutMs": 60000,
}
# JavaScriptCore settings the shell could give its web view (as environment variables, which the web process
# reads when it starts); each is tried in the bare view on both Python starts.
JSC_CANDIDATES = {
    "no in-place wasm interpreter (JSC_useWasmIPInt=0)": {"JSC_useWasmIPInt": "0"},
    "no wasm optimising tier (JSC_useOMGJIT=0)": {"JSC_useOMGJIT": "0"},
}


def page_script(mode, **extra):
    with open(os.path.join(HERE, "bench_page.js"), encoding="utf-8") as f:
        return "const BENCH = " + json.dumps({"mode": mode, **extra}) + ";\n" + f.read()


def shell_result(script, timeout=300):
    """Starts the shell (its test build over the real site: the same program plus one page script) and waits
    for the script's result in the web view's stored local storage. Returns (result, launch time in ms)."""
    app = App("bench_shell")
    try:
        launched = time.time() * 1000
        app.launch(QUORPEL_TEST_PAGE_SCRIPT=script)
        text = wait_until(lambda: app.local_storage().get("bench:result") or app.process.poll() is not None,
                          timeout=timeout, step=0.2, what="the shell's result")
        if text is True:
            raise AssertionError(f"the shell ended early: {app.stderr()}")
        return json.loads(text), launched
    finally:
        app.close()


def bare_result(script, bench_dir, timeout=300, **env):
    """The same in the bare view, which prints the result. Returns (result, launch time in ms)."""
    view = App("bare_view")
    try:
        launched = time.time() * 1000
        done = subprocess.run(
            [view.executable, "--serve", f"/={DIST}", "--serve", f"/bench/={bench_dir}", "--script", "/dev/stdin",
             "--timeout", str(timeout), SCHEME, f"{SCHEME}://localhost/"],
            input=script, env=view.env(**env), capture_output=True, text=True, timeout=timeout + 60)
        if done.returncode != 0:
            raise AssertionError(f"the bare view failed ({done.returncode}): {done.stderr}")
        return json.loads(done.stdout.strip().splitlines()[-1]), launched
    finally:
        view.close()


def checked(result):
    if isinstance(result, dict) and "error" in result:
        raise AssertionError(f"the page failed: {result['error']}")
    return result


def median_of(values):
    return statistics.median(values)


def phases_median(answers):
    keys = list(answers[0]["phases"].keys())
    out = {k: median_of([a["phases"][k] for a in answers]) for k in keys}
    out["total"] = median_of([a["total"] for a in answers])
    return out


def fmt(value):
    return f"{value:9.1f}" if isinstance(value, (int, float)) else f"{'-':>9}"


def main():
    subprocess.run(["cmake", "--build", BUILD, "--target", "bench_tools"], check=True, stdout=subprocess.DEVNULL)
    bench_dir = tempfile.mkdtemp(prefix="quorpel-bench-")
    try:
        subprocess.run([NODE, os.path.join(REPO, "scripts", "bench", "bundle.ts"), bench_dir], check=True, cwd=REPO)
        measure(bench_dir)
    finally:
        shutil.rmtree(bench_dir, ignore_errors=True)


def measure(bench_dir):
    runner = "/_astro/" + next(n for n in os.listdir(os.path.join(DIST, "_astro")) if n.startswith("runner.") and n.endswith(".js"))
    with open(os.path.join(REPO, "content", "problems", PROBLEM, "solutions", "python.py"), encoding="utf-8") as f:
        solution = f.read()

    # --- First paint and the wasm fetch, alternating so that both see the same machine ---------------
    paint = {"shell": [], "bare": []}
    fetched = {"shell": [], "bare": []}
    kinds = set()
    script = page_script("paint")
    for _ in range(RUNS):
        for name, run in (("shell", lambda: shell_result(script)), ("bare", lambda: bare_result(script, bench_dir))):
            result, launched = run()
            checked(result)
            paint[name].append(result["paint"]["at"] - launched)
            fetched[name].append(result["wasmFetch"])
            kinds.add(result["paint"]["kind"])

    served = subprocess.run([os.path.join(BUILD, "bench_serve")], check=True, capture_output=True, text=True).stdout
    figures = dict(line.split("\t", 1) for line in served.strip().splitlines())
    executable = os.path.getsize(os.path.join(BUILD, "quorpel-code"))
    compressed = int(figures["compressed_total"])
    wasm_size = os.path.getsize(os.path.join(DIST, "pyodide", "pyodide.asm.wasm"))

    shell_ms, bare_ms = median_of(paint["shell"]), median_of(paint["bare"])
    print(f"first paint of / ({'/'.join(sorted(kinds))}), median of {RUNS} cold starts, no automation")
    print(f"  shell, from the embedded set:              {shell_ms:8.1f} ms")
    print(f"  bare WebKitGTK view, in-memory scheme:     {bare_ms:8.1f} ms")
    print(f"  ratio shell / bare:                        {shell_ms / bare_ms:8.2f}")
    print(f"the page's fetch of pyodide.asm.wasm ({wasm_size:,} bytes)")
    print(f"  in the shell:                              {median_of(fetched['shell']):8.1f} ms")
    print(f"  in the bare view:                          {median_of(fetched['bare']):8.1f} ms")
    print(f"largest asset: {figures['largest']}")
    print(f"  served by the program (decode, type, headers): {float(figures['serve_ms']):8.1f} ms")
    print(f"  bare Brotli decoding:                          {float(figures['bare_decode_ms']):8.1f} ms")
    print(f"  ratio served / bare decoding:                  {float(figures['serve_over_decode']):8.2f}")
    print(f"executable: {executable:,} bytes; compressed assets: {compressed:,} bytes "
          f"({figures['assets']}); ratio {executable / compressed:.3f}")

    # --- Where a Python start's time goes ----------------------------------------------------------------
    others = json.loads(subprocess.run([NODE, os.path.join(REPO, "scripts", "bench-runner.ts"), str(RUNS), "--json"],
                                       check=True, capture_output=True, text=True, cwd=REPO).stdout.strip().splitlines()[-1])
    webkit = {}
    unused = []
    for start in ("fresh", "image"):
        answers = []
        for _ in range(RUNS):
            result, _ = bare_result(page_script("start", start=start, request=REQUEST), bench_dir)
            answers.append(checked(result))
            if start == "image" and result["from"] != "snapshot":
                unused.append(result.get("unused"))
        webkit[start] = phases_median(answers)
    wasm = checked(bare_result(page_script("wasm"), bench_dir)[0])
    print()
    print(f"Python start, median of {RUNS}, ms                                WebKitGTK      Node  Chromium")
    for title, key in (("today's start: fresh interpreter, then the prelude", "fresh"),
                       ("new start: from the interpreter image", "image")):
        print(f"{title}")
        for phase in webkit[key]:
            print(f"  {phase:<62}{fmt(webkit[key][phase])} {fmt(others['node'][key].get(phase))} "
                  f"{fmt(others['chromium'][key].get(phase))}")
    ratio = webkit["image"]["total"] / webkit["fresh"]["total"]
    print(f"cold load, new / today (goal: at most 0.5)                      {ratio:9.2f} "
          f"{others['node']['image']['total'] / others['node']['fresh']['total']:9.2f} "
          f"{others['chromium']['image']['total'] / others['chromium']['fresh']['total']:9.2f}")
    print("the wasm file alone")
    for phase in wasm:
        print(f"  {phase:<62}{fmt(wasm[phase])} {fmt(others['node']['wasm'].get(phase))} "
              f"{fmt(others['chromium']['wasm'].get(phase))}")
    for reason in unused + others["node"]["unused"] + others["chromium"]["unused"]:
        print(f"  note: the image was not used once ({reason})")

    print(f"JavaScriptCore settings, bare view, median of {RUNS} starts, total ms     fresh     image")
    print(f"  {'as shipped':<62}{fmt(webkit['fresh']['total'])} {fmt(webkit['image']['total'])}")
    for label, env in JSC_CANDIDATES.items():
        totals = {}
        for start in ("fresh", "image"):
            totals[start] = median_of([checked(bare_result(page_script("start", start=start, request=REQUEST),
                                                           bench_dir, **env)[0])["total"] for _ in range(RUNS)])
        print(f"  {label:<62}{fmt(totals['fresh'])} {fmt(totals['image'])}")

    # --- The runner and Run to verdict, shell against bare view ------------------------------------------
    print()
    rows = {}
    for label, script in (
            ("runner: Python cold start (preload)", page_script("runner", runner=runner, request=REQUEST)),
            ("Run to verdict, pressed at once", page_script("verdict", afterMs=0, problem=PROBLEM, solution=solution)),
            ("Run to verdict, after 5 s on the page", page_script("verdict", afterMs=5000, problem=PROBLEM, solution=solution))):
        times = {"shell": [], "bare": []}
        for _ in range(RUNS):
            for name, run in (("shell", lambda: shell_result(script)), ("bare", lambda: bare_result(script, bench_dir))):
                result = checked(run()[0])
                times[name].append(result["cold"] if "cold" in result else result["ms"])
        rows[label] = times
    print(f"fresh problem page ({PROBLEM}), median of {RUNS}, ms (goal: Run to verdict after 5 s under 1000)")
    print(f"  {'':<44}{'shell':>9} {'bare':>9}")
    for label, times in rows.items():
        print(f"  {label:<44}{fmt(median_of(times['shell']))} {fmt(median_of(times['bare']))}")


if __name__ == "__main__":
    main()
