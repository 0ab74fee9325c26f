// The problem page's inline scripts and style, written into every page byte for byte the same: the shell admits
// inline scripts only by the hashes of their exact text.
import CODE_TABS from "./page-scripts/code-tabs.js?raw";
import PANE_TABS from "./page-scripts/pane-tabs.js?raw";
import VIDEO_EMBED from "./page-scripts/video-embed.js?raw";

export { CODE_TABS, PANE_TABS, VIDEO_EMBED };

/** Prose, coloured code and tables of the problem column; the dark rules override the colouring's inline light colours. */
export const PROBLEM_PAGE_STYLE = [
  ".article h2{font-family:var(--font-display);margin-block:1.5rem .5rem;font-size:1.25rem;font-weight:600}",
  ".article h3{margin-block:1rem .25rem;font-weight:600}",
  ".article p,.article ul,.article ol{color:var(--ink-soft);margin-block:.5rem;line-height:1.65}",
  ".article ul{padding-inline-start:1.25rem;list-style:outside}",
  ".article ol{padding-inline-start:1.25rem;list-style:decimal}",
  ".article :not(pre)>code{background:var(--line);border-radius:6px;padding:.1em .35em;font-size:.9em}",
  ".article hr{border-color:var(--line);margin-block:1.5rem}",
  ".article table{border-collapse:collapse;width:100%}",
  ".article th,.article td{border:1px solid var(--line);text-align:left;padding:.4rem .6rem}",
  ".astro-code{padding:1rem;overflow-x:auto}",
  "main pre:not(.astro-code){background:var(--line);border-radius:10px;padding:.75rem 1rem;font-size:.875rem;overflow-x:auto}",
  ".article table{display:block;overflow-x:auto}",
  "[data-theme=dark] .astro-code,[data-theme=dark] .astro-code span{color:var(--shiki-dark)!important;background-color:var(--shiki-dark-bg)!important}",
].join("");
