// Where the seconds of a Python start go: the worker's own start (site/runner/python-snapshot.ts) watched
// through the runtime it is handed, with no change to its steps. The same code runs in Node, in a Chromium
// worker and in a WebKitGTK worker (bundled by ./bundle.ts), so the three breakdowns line up.
import type { PyodideConfig } from "pyodide";
import { startPython, type Runtime, type StartedPython } from "../../site/runner/python-snapshot.ts";

/** Milliseconds per phase, in the order they are printed; phases that overlap say so in their names. */
export type Phases = Record<string, number>;

export interface TimedStart {
  from: StartedPython["from"];
  unused?: string;
  phases: Phases;
  total: number;
  started: StartedPython;
}

type Settings = Parameters<NonNullable<PyodideConfig["createPyodideModule"]>>[0];
type Receive = (instance: WebAssembly.Instance, module: WebAssembly.Module) => unknown;
type Instantiate = (imports: unknown, receive: Receive) => unknown;

const now = () => performance.now();

/**
 * Starts Python as the worker does, from the image when `image` brings one that fits, and times its phases.
 * `runtime` comes from the caller; importing the runtime's modules is the caller's first phase.
 */
export async function timedStart(runtime: Runtime, image?: Promise<Uint8Array | undefined>): Promise<TimedStart> {
  const marks: Record<string, number> = {};
  const mark = (name: string) => (marks[name] ??= now());
  const t0 = now();
  // The standard library archive: its fetch starts with the runtime's settings, overlapping the wasm.
  const realFetch = globalThis.fetch;
  let stdlib = 0;
  globalThis.fetch = async (input, init) => {
    const started = now();
    const response = await realFetch(input, init);
    if (String(input instanceof Request ? input.url : input).endsWith("python_stdlib.zip")) {
      const read = response.arrayBuffer.bind(response);
      response.arrayBuffer = async () => {
        const bytes = await read();
        stdlib = now() - started;
        return bytes;
      };
    }
    return response;
  };
  const watched: Runtime = {
    indexURL: runtime.indexURL,
    loader: {
      version: runtime.loader.version,
      loadPyodide: async (options) => {
        mark("load called");
        const py = await runtime.loader.loadPyodide(options);
        mark("loaded");
        return py;
      },
    },
    createModule: async (settings: Settings) => {
      mark("module called");
      const hooks = settings as Settings & { instantiateWasm?: Instantiate };
      const instantiate = hooks.instantiateWasm;
      if (instantiate) {
        hooks.instantiateWasm = (imports, receive) =>
          instantiate(imports, (instance, module) => {
            mark("wasm ready");
            return receive(instance, module);
          });
      }
      const module = await runtime.createModule(settings);
      mark("module ready");
      return module;
    },
  };
  let started: StartedPython;
  try {
    started = await startPython(
      watched,
      image?.then((bytes) => {
        mark("image ready");
        return bytes;
      }),
    );
  } finally {
    globalThis.fetch = realFetch;
  }
  const end = now();
  const span = (from: string, to: string) => (marks[to] ?? end) - (marks[from] ?? t0);
  const phases: Phases =
    started.from === "snapshot"
      ? {
          "the image file arrives (overlaps the runtime's fetches)": span("start", "image ready"),
          "waiting for the image and its checks (wasm and stdlib fetches go on)": span("load called", "module called"),
          "wasm fetch, compile, instantiate": span("module called", "wasm ready"),
          "stdlib fetch (overlaps the wasm)": stdlib,
          "memory set-up": span("wasm ready", "module ready"),
          "table check, restore, runtime bootstrap": span("module ready", "loaded"),
          "after restore (reseed, prelude check)": span("loaded", "end"),
        }
      : {
          "wasm fetch, compile, instantiate": span("module called", "wasm ready"),
          "stdlib fetch (overlaps the wasm)": stdlib,
          "interpreter start": span("wasm ready", "module ready"),
          "runtime bootstrap": span("module ready", "loaded"),
          prelude: span("loaded", "end"),
        };
  return { from: started.from, unused: started.unused, phases, total: end - t0, started };
}

/**
 * The wasm file on its own: read (fetched in a browser), compiled from the bytes, and, where there is a fetch
 * to stream from, compiled while it streams in.
 */
export async function wasmAlone(read: () => Promise<ArrayBuffer>, stream?: () => Promise<Response>): Promise<Phases> {
  let t = now();
  const bytes = await read();
  const fetched = now() - t;
  t = now();
  await WebAssembly.compile(bytes);
  const phases: Phases = { "wasm fetch alone": fetched, "wasm compile alone": now() - t };
  if (stream) {
    t = now();
    await WebAssembly.compileStreaming(stream());
    phases["wasm fetch + streaming compile"] = now() - t;
  }
  return phases;
}
