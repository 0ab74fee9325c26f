// Bundles the benchmarks' bare worker (python-load-worker.ts) for the browsers, into a folder that the
// benchmarks serve under "/bench/". Usage: node scripts/bench/bundle.ts <folder>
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

if (process.argv[1] === fileURLToPath(import.meta.url)) await bundleBenchWorker(process.argv[2]!);
