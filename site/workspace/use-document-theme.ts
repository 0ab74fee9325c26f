// The site's theme as the document element carries it; the header's toggle changes it while the page is open.
import { useSyncExternalStore } from "react";

export type DocumentTheme = "dark" | "light";

function read(): DocumentTheme {
  return document.documentElement.getAttribute("data-theme") === "dark" ? "dark" : "light";
}

function watch(onChange: () => void): () => void {
  const observer = new MutationObserver(onChange);
  observer.observe(document.documentElement, { attributes: true, attributeFilter: ["data-theme"] });
  return () => observer.disconnect();
}

export function useDocumentTheme(): DocumentTheme {
  return useSyncExternalStore(watch, read, () => "light");
}
