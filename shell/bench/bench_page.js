/* Put into every page by shell/bench/bench.py, after a first line that defines BENCH: { mode, ... }. It does the
 * measurement of its mode on the page it finds and hands one result over: to the bare view's "result" message
 * handler, or, in the shell (which has none), into local storage under "bench:result", where bench.py reads it
 * from disk. Nothing of the shell's own is used, so the same script measures both programs alike. */
(() => {
  const report = (value) => {
    const text = JSON.stringify(value);
    const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.result;
    if (handler) handler.postMessage(text);
    else localStorage.setItem("bench:result", text);
  };
  const fail = (error) => report({ error: String(error && error.stack ? error.stack : error) });
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const loaded = () => new Promise((resolve) => (document.readyState === "complete" ? resolve() : addEventListener("load", resolve, { once: true })));
  const at = (path) => new URL(path, location.href).href;

  async function firstPaint() {
    for (;;) {
      const paints = performance.getEntriesByType("paint");
      const entry = paints.find((p) => p.name === "first-contentful-paint") || paints[0];
      if (entry) return { at: performance.timeOrigin + entry.startTime, kind: entry.name };
      await sleep(20);
    }
  }

  async function wasmFetches() {
    const times = [];
    for (let i = 0; i < 3; i++) {
      const start = performance.now();
      await (await fetch(at("/pyodide/pyodide.asm.wasm"))).arrayBuffer();
      times.push(performance.now() - start);
    }
    return times.sort((a, b) => a - b)[1];
  }

  function askBare(message) {
    return new Promise((resolve, reject) => {
      const worker = new Worker(at("/bench/python-load-worker.js"), { type: "module" });
      worker.onmessage = ({ data }) => resolve(data);
      worker.onerror = (event) => reject(new Error(event.message || "the bench worker failed"));
      worker.postMessage(message);
    });
  }

  async function runner() {
    const module = await import(at(BENCH.runner));
    let start = performance.now();
    await module.preloadPython();
    const cold = performance.now() - start;
    start = performance.now();
    const result = await module.runCode(BENCH.request);
    return { cold, firstRun: performance.now() - start, result };
  }

  async function runToVerdict() {
    const runButton = () => [...document.querySelectorAll("button")].find((b) => b.textContent.trim().startsWith("Run"));
    while (!runButton()) await sleep(10);
    if (performance.now() < BENCH.afterMs) await sleep(BENCH.afterMs - performance.now());
    const start = performance.now();
    runButton().click();
    const verdict = () => [...document.querySelectorAll("span")].find((s) => /^(Accepted|Wrong answer|Runtime error|Error|Time limit exceeded)$/.test(s.textContent));
    // Polled by timer: animation frames in this window, unfocused under Xvfb, come hundreds of milliseconds late.
    while (!verdict()) await sleep(5);
    return { ms: performance.now() - start, verdict: verdict().textContent };
  }

  const onProblem = location.pathname.startsWith("/problems/");
  const work = {
    async paint() {
      const paint = await firstPaint();
      await loaded();
      return { paint, wasmFetch: await wasmFetches() };
    },
    async start() {
      await loaded();
      return askBare({ start: BENCH.start, request: BENCH.request });
    },
    async wasm() {
      await loaded();
      return askBare({ wasm: true });
    },
    async runner() {
      await loaded();
      return runner();
    },
    async verdict() {
      if (!onProblem) {
        // Opened from the start page as a user would, with a correct solution as the draft.
        localStorage.setItem(`quorpel-code:code:${BENCH.problem}:python`, BENCH.solution);
        localStorage.setItem("quorpel-code:run-language", "python");
        await loaded();
        location.assign(at(`/problems/${BENCH.problem}`));
        return null;
      }
      return runToVerdict();
    },
  };
  work[BENCH.mode]().then((value) => value !== null && report(value), fail);
})();
