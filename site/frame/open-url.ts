// Page side of the shell's open-URL command: the shell hands the address to the system's default browser.
// Loaded only when a link is clicked inside the desktop shell.
import appNames from "../../app-names.json";

interface Bridge {
  invoke(command: string, args: Record<string, unknown>, options?: unknown): Promise<unknown>;
}

export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}, options?: unknown): Promise<T> {
  const bridge = (window as unknown as Record<string, Bridge>)[appNames.bridgeGlobal];
  return bridge.invoke(command, args, options) as Promise<T>;
}

/** Resolves once the shell has handed the address over; rejects with the shell's refusal text. */
export async function openUrl(url: string, openWith?: string): Promise<void> {
  await invoke(appNames.openUrlCommand, { url, with: openWith });
}
