import { defineConfig } from "vitest/config";

// Day arithmetic depends on the local time zone, so its tests run once per zone: UTC, a zone that skipped a
// whole day (Apia, 2011-12-30) and one whose daylight-saving days began at 01:00 (São Paulo).
const ZONED = ["site/engine/days.test.ts", "site/engine/figures.test.ts"];
const ZONES = ["UTC", "Pacific/Apia", "America/Sao_Paulo"];

// Module tests: pure code beside its source, plus the content checks.
export default defineConfig({
  test: {
    passWithNoTests: true,
    // A hang guard, not a speed target: the content checks read all 450 folders, slow on a busy machine.
    testTimeout: 60_000,
    exclude: ["node_modules/**", "dist/**", "build/**"],
    projects: [
      {
        extends: true,
        test: {
          name: "modules",
          include: ["site/**/*.test.ts", "site/**/*.test.tsx", "content/**/*.test.ts", "scripts/**/*.test.ts"],
          exclude: ["node_modules/**", "dist/**", "build/**", ...ZONED],
        },
      },
      ...ZONES.map((zone) => ({ extends: true, test: { name: `TZ=${zone}`, include: ZONED, env: { TZ: zone } } })),
    ],
  },
});
