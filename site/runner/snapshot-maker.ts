// A module worker that the desktop shell's build runs in a bare web view of the engine the shell uses: it makes
// the interpreter image for that engine's table layout and posts it, named, to its page.
import { browserRuntime, makeSnapshot, snapshotName, steadyClockAndEntropy, tableLayout } from "./python-snapshot.ts";

// Steady for good: this worker does nothing else.
steadyClockAndEntropy();
const bytes = await makeSnapshot(await browserRuntime(new URL("/pyodide/", self.location.href).href));
const buffer = bytes.buffer as ArrayBuffer;
self.postMessage({ name: snapshotName(tableLayout()), bytes: buffer }, { transfer: [buffer] });
