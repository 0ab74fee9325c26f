// The code pane's presentational parts: the row of case buttons, a labelled value and an output block.
import { clipText, VALUE_CUT_NOTE } from "../runner/limits.ts";
import type { CaseOutcome, JsonValue } from "../runner/protocol.ts";
import { Button } from "../ui/button.tsx";
import { cn } from "../ui/cn.ts";

/** A value's compact JSON text, or "undefined" when a case never produced one; a long one is cut, and says so. */
export function showValue(value: JsonValue | undefined): string {
  return value === undefined ? "undefined" : clipText(JSON.stringify(value), VALUE_CUT_NOTE);
}

/** What a case returned, as shown: also a value that was too long to come back whole. */
export function showReturned(outcome: CaseOutcome | undefined): string {
  return outcome?.actualCut !== undefined ? outcome.actualCut + VALUE_CUT_NOTE : showValue(outcome?.actual);
}

export interface CaseTabsProps {
  count: number;
  selected: number;
  onPick: (index: number) => void;
  /** Per-case pass flags; given (even empty) in the result tab, where each button gets its mark. */
  passed?: readonly boolean[];
}

export function CaseTabs({ count, selected, onPick, passed }: CaseTabsProps) {
  return (
    <div className="flex flex-wrap gap-2">
      {Array.from({ length: count }, (_, i) => (
        <Button
          key={i}
          size="sm"
          variant={i === selected ? "secondary" : "ghost"}
          aria-pressed={i === selected}
          className="h-9 gap-1.5"
          onClick={() => onPick(i)}
        >
          {passed && (
            <span
              aria-hidden="true"
              className="size-2 rounded-full"
              style={{ background: passed[i] === true ? "var(--easy)" : "var(--hard)" }}
            />
          )}
          Case {i + 1}
          {passed && <span className="sr-only">{passed[i] === true ? ", passed" : ", failed"}</span>}
        </Button>
      ))}
    </div>
  );
}

export function OutputBlock({ text, tone }: { text: string; tone?: "error" }) {
  return (
    <pre
      className={cn(
        "overflow-x-auto rounded-md bg-muted px-3 py-2 font-mono text-[13px] whitespace-pre-wrap break-all",
        tone === "error" && "text-[var(--hard-text)]",
      )}
    >
      {text}
    </pre>
  );
}

export function LabeledValue({ label, value }: { label: string; value: string }) {
  return (
    <div className="grid gap-1">
      <div className="text-xs font-medium text-muted-foreground">{label}</div>
      <OutputBlock text={value} />
    </div>
  );
}
