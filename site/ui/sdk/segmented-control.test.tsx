import { describe, expect, it } from "vitest";
import { renderToStaticMarkup } from "react-dom/server";
import { SegmentedControl, SegmentedControlItem } from "./segmented-control.tsx";
import { GlassTabs } from "../glass-tabs.tsx";

const group = (value: string | null, extra: Record<string, string> = {}) =>
  renderToStaticMarkup(
    <SegmentedControl value={value} aria-label="Show" name="show" role="list" {...extra}>
      <SegmentedControlItem value="problem" role="tab" aria-label="Problem column">
        Problem
      </SegmentedControlItem>
      <SegmentedControlItem value="code">Code</SegmentedControlItem>
    </SegmentedControl>,
  );

describe("segmented control markup", () => {
  it("gives roles and states, the slot's role over the caller's and the caller's name over the slot's", () => {
    const html = group("code");
    expect(html).toMatch(/^<div aria-label="Show" role="radiogroup" data-slot="segmented-control" aria-orientation="horizontal" data-orientation="horizontal">/);
    expect(html).toContain(
      '<button role="radio" aria-label="Problem column" data-slot="segmented-control-item" type="button" aria-checked="false" tabindex="-1" data-unchecked="">Problem</button>',
    );
    expect(html).toContain(
      '<button data-slot="segmented-control-item" role="radio" type="button" aria-checked="true" tabindex="0" data-checked="">Code</button>',
    );
  });

  it("puts a hidden radio input after each option, the selected one checked", () => {
    const inputs = [...group("code").matchAll(/<input[^>]*>/g)].map((m) => m[0]);
    expect(inputs).toHaveLength(2);
    expect(inputs[1]).toContain('value="code"');
    expect(inputs[1]).toContain('checked=""');
    expect(inputs[0]).not.toContain("checked");
    expect(inputs[0]).toContain('name="show"');
    expect(inputs[0]).toContain('aria-hidden="true"');
    expect(inputs[0]).toContain('tabindex="-1"');
    expect(inputs[0]).toContain("clip-path:inset(50%)");
  });

  it("has no tab stop before mounting when the value matches no option, and the first one when it is null", () => {
    expect(group("elsewhere")).not.toContain('tabindex="0"');
    expect(group(null).match(/tabindex="0"/g)).toHaveLength(1);
    expect(group(null).indexOf('tabindex="0"')).toBeLessThan(group(null).indexOf(">Problem<"));
  });

  it("refuses an option outside its group", () => {
    expect(() => renderToStaticMarkup(<SegmentedControlItem value="x" />)).toThrow("The segmented-control item part must be used inside its root.");
  });
});

describe("GlassTabs markup", () => {
  const tabs = (value: string, options = [{ value: "problem", label: "Problem" }, { value: "code", label: "Code" }]) =>
    renderToStaticMarkup(<GlassTabs aria-label="Show" size="lg" className="glass" value={value} onValueChange={() => {}} options={options} />);

  it("marks the host, draws the highlight in the selected option only and adds the lens's canvas", () => {
    const html = tabs("problem");
    expect(html).toContain('data-glass-host=""');
    expect(html).toContain('class="relative isolate inline-flex items-center gap-1 rounded-full bg-black/[0.05] p-1 dark:bg-white/[0.08] glass"');
    expect(html.match(/data-glass-highlight/g)).toHaveLength(1);
    expect(html).toMatch(/<button[^>]*aria-checked="true"[^>]*><span aria-hidden="true" data-glass-highlight=""/);
    expect(html).toContain("h-10 px-4 text-sm gap-2");
    expect(html).toContain('<canvas aria-hidden="true" style="position:absolute;z-index:30;max-width:none;pointer-events:none;width:0;height:0">');
    expect(html).toContain('data-href="liquid-glass"');
  });

  it("shows no highlight for an unknown value and leaves out empty labels", () => {
    expect(tabs("nothing")).not.toContain("data-glass-highlight");
    const html = tabs("a", [{ value: "a", label: "" }, { value: "b", label: "B" }]);
    expect(html.match(/class="relative z-20"/g)).toHaveLength(1);
  });
});
