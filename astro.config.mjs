import { copyFile, mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { defineConfig } from "astro/config";
import react from "@astrojs/react";
import tailwindcss from "@tailwindcss/vite";
import { PYODIDE_FILES } from "./site/runner/pyodide-files.ts";

// Copies the Python runtime into the built site; the worker loads it from "/pyodide/" and nothing is fetched at run time.
function pyodideRuntime() {
  return {
    name: "quorpel-pyodide-runtime",
    hooks: {
      "astro:build:done": async ({ dir }) => {
        const from = fileURLToPath(new URL("./node_modules/pyodide/", import.meta.url));
        const to = new URL("./pyodide/", dir);
        await mkdir(to, { recursive: true });
        for (const name of PYODIDE_FILES) await copyFile(from + name, new URL(name, to));
      },
    },
  };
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
    // Module workers, named like every other script: py-worker.<hash>.js, js-worker.<hash>.js.
    worker: {
      format: "es",
      rolldownOptions: { output: { entryFileNames: "_astro/[name].[hash].js", chunkFileNames: "_astro/[name].[hash].js" } },
    },
  },
});
