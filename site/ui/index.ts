// The islands' controls: the thin wrappers, the class joiner and the glass segmented control.
export { cn, type ClassValue } from "./cn.ts";
export { Button, buttonVariants, type ButtonProps } from "./button.tsx";
export { Tooltip, TooltipContent, TooltipProvider, TooltipTrigger } from "./tooltip.tsx";
export { ResizableHandle, ResizablePanel, ResizablePanelGroup } from "./resizable.tsx";
export { Badge, badgeVariants, type BadgeProps } from "./badge.tsx";
export { Kbd } from "./kbd.tsx";
export {
  Select,
  SelectContent,
  SelectItem,
  SelectScrollDownButton,
  SelectScrollUpButton,
  SelectTrigger,
  SelectValue,
} from "./select.tsx";
export { Tabs, TabsContent, TabsList, TabsTrigger, tabsListVariants } from "./tabs.tsx";
export { GlassTabs, GLASS_TABS_SIZES, type GlassTabsOption, type GlassTabsProps, type GlassTabsSize } from "./glass-tabs.tsx";
