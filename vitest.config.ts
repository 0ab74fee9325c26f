import { defineConfig } from "vitest/config";

// Module tests: pure code beside its source, plus the content checks.
export default defineConfig({
  test: {
    passWithNoTests: true,
    include: ["site/**/*.test.ts", "site/**/*.test.tsx", "content/**/*.test.ts", "scripts/**/*.test.ts"],
    exclude: ["node_modules/**", "dist/**", "build/**"],
  },
});
