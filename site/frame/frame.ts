// The frame's module script, run once on every page after the document is parsed.
import appNames from "../../app-names.json";
import { nextTheme, THEME_ATTRIBUTE, THEME_KEY } from "./theme";
import { whenQuiet } from "./when-idle";

export function themeToggle(doc: Document = document): void {
  const button = doc.getElementById("theme-toggle");
  if (!button) return;
  button.addEventListener("click", () => {
    const root = doc.documentElement;
    const theme = nextTheme(root.getAttribute(THEME_ATTRIBUTE));
    root.setAttribute(THEME_ATTRIBUTE, theme);
    // Storage may be disabled or full; the page keeps the new theme, only remembering it is lost.
    try {
      localStorage.setItem(THEME_KEY, theme);
    } catch {}
  });
}

/** Scheme, host or port differ. Compared part by part, since the shell's own scheme has an opaque origin. */
export function isOtherOrigin(link: URL, page: URL): boolean {
  return link.protocol !== page.protocol || link.hostname !== page.hostname || link.port !== page.port;
}

/** Inside the desktop shell, links to other origins open in the system browser and the window stays put. */
export function routeExternalLinks(win: Window = window): void {
  if (!(appNames.bridgeGlobal in win)) return;
  win.document.addEventListener("click", async (event) => {
    const target = event.target;
    const link = target instanceof Element ? target.closest("a[href]") : null;
    if (!(link instanceof HTMLAnchorElement)) return;
    if (!isOtherOrigin(new URL(link.href), new URL(win.location.href))) return;
    event.preventDefault();
    const { openUrl } = await import("./open-url");
    await openUrl(link.href);
  });
}

// Half a second without work means the page's own start (islands, their lazy parts) is over.
const RIM_QUIET_MS = 500;
const RIM_LATEST_MS = 5_000;

/**
 * The support pill's rim starts turning once the page has started: each of its frames repaints the page, and while
 * the page's scripts were still starting, those frames took a good part of the main thread.
 */
export function turnSupportRim(doc: Document = document): void {
  const menu = doc.querySelector("[data-support]");
  if (menu) whenQuiet(() => menu.setAttribute("data-turning", ""), RIM_QUIET_MS, RIM_LATEST_MS);
}
