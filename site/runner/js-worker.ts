// A fresh worker per JavaScript run: the user's code is evaluated as global code of this worker's scope.
import { expose } from "comlink";
import { runJsCases, type EvalContext } from "./js-cases.ts";
import type { JsWorkerApi } from "./protocol.ts";

// Indirect evaluation runs the text as sloppy global code, so top-level declarations become globals.
const indirectEval = eval;
const context: EvalContext = { global: globalThis, evaluate: (text) => indirectEval(text) };

const api: JsWorkerApi = { run: (request, onOutcome) => runJsCases(request, context, onOutcome) };

expose(api);
