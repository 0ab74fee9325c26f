// A broken content rule: the file (relative to content/), the line where known, and the rule in words.

export interface Issue {
  file: string;
  line?: number;
  rule: string;
}

export function formatIssue(issue: Issue): string {
  return `${issue.file}${issue.line !== undefined ? `:${issue.line}` : ""}: ${issue.rule}`;
}

export class ContentError extends Error {
  constructor(readonly issues: readonly Issue[]) {
    super(`The problem content breaks ${issues.length} rule(s):\n${issues.map(formatIssue).join("\n")}`);
    this.name = "ContentError";
  }
}
