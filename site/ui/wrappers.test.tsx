import { describe, expect, it } from "vitest";
import { renderToStaticMarkup } from "react-dom/server";
import { Button } from "./button.tsx";
import { cn } from "./cn.ts";
import { Tooltip, TooltipContent, TooltipProvider, TooltipTrigger } from "./tooltip.tsx";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "./select.tsx";

const parse = (html: string) => {
  const attrs = new Map<string, string>();
  const decode = (t: string) => t.replace(/&gt;/g, ">").replace(/&lt;/g, "<").replace(/&#x27;/g, "'").replace(/&quot;/g, '"').replace(/&amp;/g, "&");
  for (const m of html.matchAll(/ ([\w-]+)="([^"]*)"/g)) attrs.set(m[1], decode(m[2]));
  return attrs;
};

describe("cn", () => {
  it.each<[unknown[], string]>([
    [["bg-secondary", "hover:bg-secondary/80"], "bg-secondary hover:bg-secondary/80"],
    [["size-9 rounded-md", "size-11 rounded-[var(--radius-control)]"], "size-11 rounded-[var(--radius-control)]"],
    [["bg-background", "hover:bg-accent"], "bg-background hover:bg-accent"],
    [["px-4", ["py-2", { "px-3": true, hidden: false }], "workspace"], "py-2 px-3 workspace"],
    [[false, null, undefined, 0, ""], ""],
  ])("%j", (inputs, classes) => {
    expect(cn(...(inputs as Parameters<typeof cn>))).toBe(classes);
  });
});

describe("Button", () => {
  it("writes its slot, variant and size, and lets the caller's classes win", () => {
    const attrs = parse(renderToStaticMarkup(<Button variant="ghost" size="icon" className="size-11" aria-label="Reset" />));
    expect(attrs.get("data-slot")).toBe("button");
    expect(attrs.get("data-variant")).toBe("ghost");
    expect(attrs.get("data-size")).toBe("icon");
    expect(attrs.get("aria-label")).toBe("Reset");
    expect(attrs.get("class")!.split(" ")).toContain("size-11");
    expect(attrs.get("class")!.split(" ")).not.toContain("size-9");
  });

  it("as a tooltip trigger stays one button that carries the trigger's slot and state", () => {
    const html = renderToStaticMarkup(
      <TooltipProvider delayDuration={300}>
        <Tooltip>
          <TooltipTrigger asChild>
            <Button variant="outline" size="icon" className="size-11 rounded-[var(--radius-control)]" aria-label="Pick one" />
          </TooltipTrigger>
          <TooltipContent>Pick one</TooltipContent>
        </Tooltip>
      </TooltipProvider>,
    );
    expect(html.match(/<button/g)).toHaveLength(1);
    const attrs = parse(html);
    expect(attrs.get("data-slot")).toBe("tooltip-trigger");
    expect(attrs.get("data-variant")).toBe("outline");
    expect(attrs.get("data-size")).toBe("icon");
    expect(attrs.get("data-state")).toBe("closed");
    const classes = attrs.get("class")!.split(" ");
    expect(classes).not.toContain("size-9");
    expect(classes).not.toContain("rounded-md");
    expect(html).not.toContain('data-slot="tooltip-provider"');
    expect(html).not.toContain('data-slot="tooltip"');
  });

  it("uses the narrower padding when its direct child is an icon", () => {
    expect(parse(renderToStaticMarkup(<Button />)).get("class")).toContain("has-[>svg]:px-3");
  });
});

describe("Select", () => {
  it("renders no element of its own, only the trigger with its size", () => {
    const html = renderToStaticMarkup(
      <Select value="python">
        <SelectTrigger size="sm" aria-label="Language">
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          <SelectItem value="python">Python</SelectItem>
        </SelectContent>
      </Select>,
    );
    expect(html).not.toContain('data-slot="select"');
    expect(html).toContain('data-slot="select-trigger"');
    expect(html).toContain('data-size="sm"');
  });
});
