// The theme bootstrap: the first script of every page, inline in the head.
import appNames from "../../app-names.json";
import { APP_ATTRIBUTE, THEME_ATTRIBUTE, THEME_KEY } from "./theme";

/**
 * The inline script at the top of every page's head, run before any module loads. A stored choice wins;
 * nothing stored (or an empty text) follows the system; any other text reads as light. Storage may be
 * disabled or full: a failed read counts as nothing stored. The text must stay byte-identical on every page,
 * since the shell admits it by its hash.
 */
export const THEME_BOOTSTRAP = `
// Pick the theme before the first paint, so dark mode never flashes white.
(function () {
  var root = document.documentElement;
  var stored = null;
  try { stored = localStorage.getItem(${JSON.stringify(THEME_KEY)}); } catch (e) {}
  var dark = stored ? stored === "dark" : matchMedia("(prefers-color-scheme: dark)").matches;
  root.setAttribute(${JSON.stringify(THEME_ATTRIBUTE)}, dark ? "dark" : "light");
  // The desktop app hides links that only make sense on the website (such as Download).
  if (${JSON.stringify(appNames.bridgeGlobal)} in window) root.setAttribute(${JSON.stringify(APP_ATTRIBUTE)}, "desktop");
})();
`;
