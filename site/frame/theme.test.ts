import { describe, expect, it } from "vitest";
import appNames from "../../app-names.json";
import { nextTheme, THEME_KEY } from "./theme";
import { THEME_BOOTSTRAP } from "./theme-bootstrap";

interface Run {
  stored?: string | null;
  systemDark?: boolean;
  storageThrows?: boolean;
  bridge?: boolean;
}

// Runs the inline script against a fake page and returns the root element's attributes.
function runBootstrap({ stored = null, systemDark = false, storageThrows = false, bridge = false }: Run) {
  const attributes: Record<string, string> = {};
  const documentStub = { documentElement: { setAttribute: (name: string, value: string) => (attributes[name] = value) } };
  const storage = {
    getItem(key: string) {
      if (storageThrows) throw new Error("SecurityError");
      return key === THEME_KEY ? stored : null;
    },
  };
  const matchMedia = (query: string) => ({ matches: systemDark && query === "(prefers-color-scheme: dark)" });
  const windowStub: Record<string, unknown> = bridge ? { [appNames.bridgeGlobal]: undefined } : {};
  new Function("document", "localStorage", "matchMedia", "window", THEME_BOOTSTRAP)(
    documentStub,
    storage,
    matchMedia,
    windowStub,
  );
  return attributes;
}

describe("theme bootstrap", () => {
  it.each([
    ["dark", false, "dark"],
    ["dark", true, "dark"],
    ["light", true, "light"],
    ["light", false, "light"],
    ["DARK", true, "light"],
    ["sepia", false, "light"],
    ["", true, "dark"],
    ["", false, "light"],
    [null, true, "dark"],
    [null, false, "light"],
  ])("stored %j with a dark system %s gives %s", (stored, systemDark, theme) => {
    expect(runBootstrap({ stored, systemDark })["data-theme"]).toBe(theme);
  });

  it("follows the system when storage cannot be read, and still marks the desktop", () => {
    expect(runBootstrap({ storageThrows: true, systemDark: true, bridge: true })).toEqual({
      "data-theme": "dark",
      "data-app": "desktop",
    });
  });

  it("marks the desktop by the bridge's name alone", () => {
    expect(runBootstrap({ bridge: true })["data-app"]).toBe("desktop");
    expect(runBootstrap({ bridge: false })["data-app"]).toBeUndefined();
  });
});

describe("nextTheme", () => {
  it.each([
    ["dark", "light"],
    ["light", "dark"],
    [null, "dark"],
    ["", "dark"],
  ])("%j becomes %s", (current, next) => {
    expect(nextTheme(current)).toBe(next);
  });
});
