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

export default defineConfig({
  srcDir: "./site",
  outDir: "./dist",
  publicDir: "./site/public",
  build: { format: "file" },
  integrations: [react(), pyodideRuntime()],
  vite: { plugins: [tailwindcss()] },
});
