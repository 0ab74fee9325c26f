import { copyFile, mkdir, writeFile } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { defineConfig } from "astro/config";
import { build as bundle } from "vite";
import react from "@astrojs/react";
import tailwindcss from "@tailwindcss/vite";
import { makeNodeSnapshot } from "./site/runner/node-host.ts";
import { PYODIDE_FILES } from "./site/runner/pyodide-files.ts";
import { snapshotName, tableLayout } from "./site/runner/python-snapshot.ts";

// Copies the Python runtime into the built site; the worker loads it from "/pyodide/" and nothing is fetched at
// run time. Beside it goes the image of a started interpreter for engines that lay out the runtime's table as
// this Node does (the desktop shell's build adds the one for its own engine).
function pyodideRuntime() {
  return {
    name: "quorpel-pyodide-runtime",
    hooks: {
      "astro:build:done": async ({ dir }) => {
        const from = fileURLToPath(new URL("./node_modules/pyodide/", import.meta.url));
        const to = new URL("./pyodide/", dir);
        await mkdir(to, { recursive: true });
        for (const name of PYODIDE_FILES) await copyFile(from + name, new URL(name, to));
        await writeFile(new URL(snapshotName(tableLayout()), to), await makeNodeSnapshot());
        await snapshotMakerPage();
      },
    },
  };
}

// The page in which the desktop shell's build makes the image for its own web view (shell/tools/python_snapshot.py):
// it starts the maker worker and hands the image to the view's owner, as text since messages carry no bytes.
const MAKER_PAGE = `<!doctype html>
<script type="module">
  const worker = new Worker("/maker.js", { type: "module" });
  const post = (value) => webkit.messageHandlers.result.postMessage(value);
  worker.onmessage = ({ data }) => {
    const reader = new FileReader();
    reader.onload = () => post({ name: data.name, base64: reader.result.slice(reader.result.indexOf(",") + 1) });
    reader.readAsDataURL(new Blob([data.bytes]));
  };
  worker.onerror = (event) => post("the image could not be made: " + event.message);
</script>
`;

async function snapshotMakerPage() {
  const outDir = fileURLToPath(new URL("./build/python-snapshot/", import.meta.url));
  await bundle({
    configFile: false,
    logLevel: "warn",
    publicDir: false,
    build: {
      outDir,
      emptyOutDir: true,
      minify: false,
      lib: { entry: fileURLToPath(new URL("./site/runner/snapshot-maker.ts", import.meta.url)), formats: ["es"], fileName: () => "maker.js" },
    },
  });
  await writeFile(new URL("./index.html", `file://${outDir}`), MAKER_PAGE);
}

// The code pane imports the runner on demand; emitting it as a chunk of its own keeps its file name
// (runner.<hash>.js, beside py-worker and js-worker) whoever imports it.
function runnerChunk() {
  return {
    name: "quorpel-runner-chunk",
    apply: "build",
    applyToEnvironment: (environment) => environment.name === "client",
    buildStart() {
      this.emitFile({ type: "chunk", id: fileURLToPath(new URL("./site/runner/runner.ts", import.meta.url)), name: "runner" });
    },
  };
}

export default defineConfig({
  srcDir: "./site",
  outDir: "./dist",
  publicDir: "./site/public",
  build: { format: "file" },
  integrations: [react(), pyodideRuntime()],
  vite: {
    plugins: [tailwindcss(), runnerChunk()],
    // bench:pages --explain maps its profiles back to the packages; no page links these maps.
    build: { sourcemap: process.env.QUORPEL_SOURCE_MAPS === "1" ? "hidden" : false },
    // Module workers, named like every other script: py-worker.<hash>.js, js-worker.<hash>.js.
    worker: {
      format: "es",
      rolldownOptions: { output: { entryFileNames: "_astro/[name].[hash].js", chunkFileNames: "_astro/[name].[hash].js" } },
    },
  },
});
