// Bundles the benchmarks' bare pieces for the browsers: the bare worker (python-load-worker.ts), which the
// benchmarks serve under "/bench/", and the bare editor (bare-editor.ts) of the typing benchmark.
// Usage: node scripts/bench/bundle.ts <folder>   (the worker)
import { fileURLToPath } from "node:url";
import { build, type InlineConfig } from "vite";

/** One ES module from `entry` (beside this file) as `outDir`/`fileName`, with the folder emptied first. */
async function bundleOne(entry: string, fileName: string, outDir: string, { minify = false, ...extra }: InlineConfig & { minify?: boolean } = {}): Promise<void> {
  await build({
    configFile: false,
    logLevel: "warn",
    publicDir: false,
    ...extra,
    build: {
      outDir,
      emptyOutDir: true,
      minify,
      lib: { entry: fileURLToPath(new URL(entry, import.meta.url)), formats: ["es"], fileName: () => fileName },
    },
  });
}

export const bundleBenchWorker = (outDir: string) => bundleOne("./python-load-worker.ts", "python-load-worker.js", outDir);

// Minified and with React's production build, as the site ships its editor.
export const bundleBareEditor = (outDir: string) =>
  bundleOne("./bare-editor.ts", "bare-editor.js", outDir, { minify: true, define: { "process.env.NODE_ENV": JSON.stringify("production") } });

if (process.argv[1] === fileURLToPath(import.meta.url)) await bundleBenchWorker(process.argv[2]!);
