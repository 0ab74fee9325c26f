// What the code pane sends to the runner and what comes back; both workers speak the same protocol.

export type RunLanguage = "python" | "javascript";

/** How a value crosses the worker boundary: as it is, a tree in level order, or a linked list as its values. */
export type ValueKind = "plain" | "tree" | "list";

export type JsonValue = null | boolean | number | string | JsonValue[] | { [key: string]: JsonValue };

export interface ParamSpec {
  name: string;
  pythonType: string;
  kind: ValueKind;
}

export interface FunctionSignature {
  name: string;
  params: ParamSpec[];
  returnType: string;
  returnKind: ValueKind;
}

export interface TestCase {
  args: JsonValue[];
  expected: JsonValue;
}

export interface RunRequest {
  /** "javascript" runs in a JavaScript worker; any other value runs as Python. */
  language: RunLanguage;
  code: string;
  fn: FunctionSignature;
  cases: TestCase[];
  /** Limit for the whole run, preparation and every case together. */
  timeoutMs: number;
}

/**
 * One case's result: exactly one of `actual`, `actualCut` and `error` is present. `actualCut` stands in for a
 * returned value whose JSON text is longer than `MAX_RESULT_CHARS`: the beginning of that text. Such a value
 * never matches an expected answer, which is always far shorter.
 */
export type CaseOutcome =
  | { actual: JsonValue; stdout: string; actualCut?: undefined; error?: undefined }
  | { actualCut: string; stdout: string; actual?: undefined; error?: undefined }
  | { error: string; stdout: string; actual?: undefined; actualCut?: undefined };

export interface RunResult {
  outcomes: CaseOutcome[];
  /** Present only when the run as a whole failed. */
  error?: string;
}

export type OnOutcome = (outcome: CaseOutcome) => unknown;

/** What each worker exposes on its port; only the Python worker offers `load`. */
export interface JsWorkerApi {
  run(request: RunRequest, onOutcome: OnOutcome): Promise<RunResult>;
}

export interface PythonWorkerApi extends JsWorkerApi {
  load(): Promise<void>;
}
