import { afterEach, describe, expect, it, vi } from "vitest";
import appNames from "../../app-names.json";
import { isOtherOrigin, themeToggle } from "./frame";
import { THEME_KEY } from "./theme";

describe("isOtherOrigin", () => {
  const app = appNames.appOrigin;
  it.each([
    ["https://example.com/a", "https://example.com/b", false],
    ["https://example.com/a", "http://example.com/a", true],
    ["https://example.com:8443/", "https://example.com/", true],
    ["https://other.example.com/", "https://example.com/", true],
    [`${app}/list`, `${app}/`, false],
    [`https://${appNames.appHost}/list`, `${app}/`, true],
    ["mailto:someone@example.com", `${app}/`, true],
    ["http://127.0.0.1:4000/about", "http://127.0.0.1:4000/", false],
    ["http://127.0.0.1:4001/about", "http://127.0.0.1:4000/", true],
  ])("%s from %s: %s", (link, page, other) => {
    expect(isOtherOrigin(new URL(link), new URL(page))).toBe(other);
  });
});

describe("themeToggle", () => {
  afterEach(() => vi.unstubAllGlobals());

  function page(theme: string | null) {
    let onClick: (() => void) | undefined;
    const attributes = new Map<string, string>(theme === null ? [] : [["data-theme", theme]]);
    const doc = {
      getElementById: (id: string) =>
        id === "theme-toggle" ? { addEventListener: (_: string, listener: () => void) => (onClick = listener) } : null,
      documentElement: {
        getAttribute: (name: string) => attributes.get(name) ?? null,
        setAttribute: (name: string, value: string) => attributes.set(name, value),
      },
    } as unknown as Document;
    themeToggle(doc);
    return { click: () => onClick?.(), theme: () => attributes.get("data-theme") };
  }

  it("flips the attribute and stores the new theme", () => {
    const stored = new Map<string, string>();
    vi.stubGlobal("localStorage", { setItem: (key: string, value: string) => stored.set(key, value) });
    const p = page("dark");
    p.click();
    expect([p.theme(), stored.get(THEME_KEY)]).toEqual(["light", "light"]);
    p.click();
    expect([p.theme(), stored.get(THEME_KEY)]).toEqual(["dark", "dark"]);
  });

  it("still flips the theme when storage refuses the write", () => {
    vi.stubGlobal("localStorage", {
      setItem: () => {
        throw new Error("QuotaExceededError");
      },
    });
    const p = page("sepia");
    expect(() => p.click()).not.toThrow();
    expect(p.theme()).toBe("dark");
  });
});
