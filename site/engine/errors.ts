// The engine's one error type: a message for people and a short code for the caller to switch on.

export type ToolErrorCode = "bad-day" | "bad-month" | "bad-file";

export class ToolError extends Error {
  override readonly name = "ToolError";
  readonly code: ToolErrorCode;

  constructor(message: string, code: ToolErrorCode, options?: ErrorOptions) {
    super(message, options);
    this.code = code;
  }
}
