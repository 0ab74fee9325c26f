// The editor's language support, loaded when its language is first shown: each grammar is a large module and a
// page mostly needs one. Each is built once per page and then reused, so switching back does not rebuild it.
import { useEffect, useState } from "react";
import type { Extension } from "@codemirror/state";
import type { RunLanguage } from "../runner/protocol.ts";

const LOADERS: Record<RunLanguage, () => Promise<Extension>> = {
  // The JavaScript default: neither the JSX syntax nor the typed dialect.
  javascript: () => import("@codemirror/lang-javascript").then((module) => module.javascript()),
  python: () => import("@codemirror/lang-python").then((module) => module.python()),
};

const loading = new Map<RunLanguage, Promise<Extension>>();
// The editor reconfigures whenever it is handed a new array, so each language keeps one.
const loaded = new Map<RunLanguage, Extension[]>();

export function loadLanguageSupport(language: RunLanguage): Promise<Extension> {
  let pending = loading.get(language);
  if (!pending) {
    pending = LOADERS[language]().then((support) => {
      loaded.set(language, [support]);
      return support;
    });
    // A failed load is tried again the next time the language is shown.
    pending.catch(() => loading.delete(language));
    loading.set(language, pending);
  }
  return pending;
}

/** The editor's extensions for the language: its support once loaded, none until then. */
export function useLanguageSupport(language: RunLanguage): Extension[] {
  const [, rendered] = useState(0);
  useEffect(() => {
    if (loaded.has(language)) return;
    let current = true;
    loadLanguageSupport(language).then(
      () => current && rendered((n) => n + 1),
      () => {},
    );
    return () => {
      current = false;
    };
  }, [language]);
  return loaded.get(language) ?? NO_EXTENSIONS;
}

const NO_EXTENSIONS: Extension[] = [];
