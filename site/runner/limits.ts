// How much of a run travels back to the page. A returned value, an error text or printed output can be as large
// as the user's code makes it; past these limits only the beginning comes back, so the page never receives,
// judges or lays out a giant text.

/** The longest JSON text of a returned value that comes back whole. No expected answer comes near it. */
export const MAX_RESULT_CHARS = 100_000;

/** How much of a longer value, or of a long error text, comes back and is shown: enough to see how it begins. */
export const SHOWN_CHARS = 2_000;

/** Ends a value that was cut, on the page. */
export const VALUE_CUT_NOTE = "\n... value cut here, it is too long to show ...\n";

/** Ends an error message that was cut, in both workers. */
export const ERROR_CUT_NOTE = " ... (cut here, it was too long)";

/** The beginning of a text, with the note when it was longer than `SHOWN_CHARS`. */
export function clipText(text: string, note: string): string {
  return text.length > SHOWN_CHARS ? text.slice(0, SHOWN_CHARS) + note : text;
}

