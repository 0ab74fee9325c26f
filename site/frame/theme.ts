// The colour theme: one attribute on the root element, remembered under one storage key.
export type Theme = "dark" | "light";

export const THEME_KEY = "quorpel-code:theme";
export const THEME_ATTRIBUTE = "data-theme";
export const APP_ATTRIBUTE = "data-app";

/** The toggle's rule: dark becomes light, anything else dark. */
export function nextTheme(current: string | null): Theme {
  return current === "dark" ? "light" : "dark";
}
