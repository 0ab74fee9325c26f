// Bundles the benchmarks' bare pieces for the browsers: the bare worker (python-load-worker.ts), which the
// benchmarks serve under "/bench/", and the bare editor (bare-editor.ts) of the typing benchmark.
// Usage: node scripts/bench/bundle.ts <folder>   (the worker)
import { fileURLToPath } from "node:url";
import { build } from "vite";

export async function bundleBenchWorker(outDir: string): Promise<void> {
  await build({
    configFile: false,
    logLevel: "warn",
    publicDir: false,
    build: {
      outDir,
      emptyOutDir: true,
      minify: false,
      lib: { entry: fileURLToPath(new URL("./python-load-worker.ts", import.meta.url)), formats: ["es"], fileName: () => "python-load-worker.js" },
    },
  });
}

export async function bundleBareEditor(outDir: string): Promise<void> {
  await build({
    configFile: false,
    logLevel: "warn",
    publicDir: false,
    define: { "process.env.NODE_ENV": JSON.stringify("production") },
    build: {
      outDir,
      emptyOutDir: false,
      lib: { entry: fileURLToPath(new URL("./bare-editor.ts", import.meta.url)), formats: ["es"], fileName: () => "bare-editor.js" },
    },
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await bundleBenchWorker(process.argv[2]!);
