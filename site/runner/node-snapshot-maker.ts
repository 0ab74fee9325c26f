// A worker thread of the site's build that makes the interpreter image for this Node's engine, with its clocks
// and entropy held steady (see `steadyClockAndEntropy`), and posts it to its parent.
import nodeCrypto from "node:crypto";
import { parentPort } from "node:worker_threads";
import { nodeRuntime } from "./node-host.ts";
import { makeSnapshot, seededFill, steadyClockAndEntropy } from "./python-snapshot.ts";

steadyClockAndEntropy();
// Under Node the runtime draws its entropy here rather than from the page's crypto object.
nodeCrypto.randomFillSync = seededFill() as typeof nodeCrypto.randomFillSync;
const bytes = await makeSnapshot(await nodeRuntime());
parentPort!.postMessage(bytes, [bytes.buffer as ArrayBuffer]);
