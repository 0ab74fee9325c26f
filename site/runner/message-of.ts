/** The message of a thrown error, or the thrown value itself as text when it is not an error object. */
export function messageOf(thrown: unknown): string {
  if (typeof thrown === "object" && thrown !== null && typeof (thrown as { message?: unknown }).message === "string") {
    return (thrown as { message: string }).message;
  }
  try {
    return String(thrown);
  } catch {
    // An object without a prototype has no text form.
    return Object.prototype.toString.call(thrown);
  }
}
