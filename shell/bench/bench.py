"""Start-up and serving figures of the shell, each beside its baseline, measured in one run.

    xvfb-run -a python3 shell/bench/bench.py        (after scripts/build-all.sh)

Prints: cold start to first paint of "/" for the shell and for a bare WebKitGTK view loading the
same file from disk, and their ratio; serve time of the largest asset (in the program and as the
page sees it) against bare Brotli decoding of it; the executable's size against the compressed set.
"""
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "desktop"))
from harness import App, BUILD, NAMES, REPO  # noqa: E402

RUNS = int(os.environ.get("BENCH_RUNS", "5"))
FIRST_PAINT = """
    const paints = performance.getEntriesByType('paint');
    const entry = paints.find((p) => p.name === 'first-contentful-paint') || paints[0];
    return entry ? [performance.timeOrigin + entry.startTime, entry.name] : [null, 'none'];
"""


def start_to_first_paint(executable, *args):
    """Milliseconds from launching the program (fresh profile) to the first paint of its page."""
    app = App(executable)
    try:
        launched = time.time() * 1000
        app.start(*args)
        painted, kind = app.wait_for_paint(FIRST_PAINT)
        return painted - launched, kind
    finally:
        app.close()


def page_fetch_ms(key, runs=3):
    app = App()
    try:
        app.start()
        times = [app.script_async(
            """
            const [key, done] = arguments;
            const start = performance.now();
            fetch(key).then((r) => r.arrayBuffer()).then((b) => done(performance.now() - start));
            """, key) for _ in range(runs)]
        return statistics.median(times)
    finally:
        app.close()


def main():
    subprocess.run(["cmake", "--build", BUILD, "--target", "bench_tools"], check=True, stdout=subprocess.DEVNULL)
    App.wait_for_paint = lambda self, script: next(
        value for value in iter(lambda: self.script(script), None) if value[0] is not None)

    shell, bare, kinds = [], [], set()
    index = "file://" + os.path.join(REPO, "dist", "index.html")
    for _ in range(RUNS):  # alternate, so that both see the same machine state
        ms, kind = start_to_first_paint("quorpel-code")
        shell.append(ms)
        kinds.add(kind)
        ms, kind = start_to_first_paint("bench_bare_view", index, NAMES["automationVariable"])
        bare.append(ms)
        kinds.add(kind)

    served = subprocess.run([os.path.join(BUILD, "bench_serve")], check=True, capture_output=True, text=True).stdout
    figures = dict(line.split("\t", 1) for line in served.strip().splitlines())
    largest_key = figures["largest"].split(" ")[0]
    executable = os.path.getsize(os.path.join(BUILD, "quorpel-code"))
    compressed = int(figures["compressed_total"])

    shell_ms, bare_ms = statistics.median(shell), statistics.median(bare)
    print(f"first paint ({'/'.join(sorted(kinds))}), median of {RUNS} cold starts")
    print(f"  shell, / from the embedded set:      {shell_ms:8.1f} ms")
    print(f"  bare WebKitGTK view, file from disk: {bare_ms:8.1f} ms")
    print(f"  ratio shell / bare:                  {shell_ms / bare_ms:8.2f}")
    print(f"largest asset: {figures['largest']}")
    print(f"  served by the program (decode, type, headers): {float(figures['serve_ms']):8.1f} ms")
    print(f"  fetched by the page in the shell:              {page_fetch_ms(largest_key):8.1f} ms")
    print(f"  bare Brotli decoding:                          {float(figures['bare_decode_ms']):8.1f} ms")
    print(f"  ratio served / bare decoding:                  {float(figures['serve_over_decode']):8.2f}")
    print(f"executable: {executable:,} bytes; compressed assets: {compressed:,} bytes "
          f"({figures['assets']}); ratio {executable / compressed:.3f}")


if __name__ == "__main__":
    main()
