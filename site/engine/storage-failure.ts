// What the user is told when local storage refuses a write: why, and what to do about it. The stores raise the
// refusal (the value stays as it was); the views catch it and show one of these sentences.

/** Whether the storage refused a write because it is full. */
export function isStorageFull(error: unknown): boolean {
  if (typeof error !== "object" || error === null) return false;
  const { name, code } = error as { name?: unknown; code?: unknown };
  return name === "QuotaExceededError" || name === "NS_ERROR_DOM_QUOTA_REACHED" || code === 22 || code === 1014;
}

/** Why a write was refused and what to do, to follow a clause that ends in ": ". */
export function storageRefusal(error: unknown): string {
  return isStorageFull(error)
    ? "the storage on this device is full. Free some space, for example by resetting the code of problems you no longer need, and try again."
    : "the storage on this device refused it. Try again; if it keeps failing, export your progress to a file so that it is kept.";
}

/** A mark or unmark of a problem that could not be stored. */
export function progressNotSaved(error: unknown): string {
  return `Your progress could not be saved: ${storageRefusal(error)}`;
}
