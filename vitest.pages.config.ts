import { defineConfig } from "vitest/config";

// Browser flows against the built site in dist/ (Chromium driven by playwright-core).
export default defineConfig({
  test: {
    passWithNoTests: true,
    include: ["tests/pages/**/*.test.ts"],
    testTimeout: 60_000,
    hookTimeout: 120_000,
    fileParallelism: false,
  },
});
