// The editor text per problem and language, kept on the device exactly as typed. Storage can be full or turned
// off; reads then find nothing and writes say they failed, so the caller can keep the text and tell the user.
import type { RunLanguage } from "../runner/protocol.ts";

export function draftKey(slug: string, language: RunLanguage): string {
  return `quorpel-code:code:${slug}:${language}`;
}

/** Reaching local storage itself throws where the web view turns it off. */
function storage(): Storage | undefined {
  try {
    return globalThis.localStorage ?? undefined;
  } catch {
    return undefined;
  }
}

/** The stored draft (an empty one included), or null when there is none or storage cannot be read. */
export function readDraft(slug: string, language: RunLanguage): string | null {
  try {
    return storage()?.getItem(draftKey(slug, language)) ?? null;
  } catch {
    return null;
  }
}

/** Whether the text was stored. */
export function writeDraft(slug: string, language: RunLanguage, text: string): boolean {
  const store = storage();
  if (!store) return false;
  try {
    store.setItem(draftKey(slug, language), text);
    return true;
  } catch (error) {
    console.warn("The draft could not be stored:", error);
    return false;
  }
}

export function removeDraft(slug: string, language: RunLanguage): void {
  try {
    storage()?.removeItem(draftKey(slug, language));
  } catch {
    // Nothing stored can be removed from storage that is turned off.
  }
}

export const DRAFT_NOT_SAVED =
  "Your code could not be saved on this device: storage is full or turned off. Copy it somewhere safe before you leave this page, or free some space and type again.";
