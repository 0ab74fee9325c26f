// Build-time colouring of code texts for both themes. The highlighter gets no time limit per line: with one, a
// busy build machine stops colouring a long line part-way, and two builds of the same content differ.
import { createHighlighter, type Highlighter } from "shiki";
import { SOLUTION_LANGUAGES, type LanguageId } from "./languages.ts";

const THEMES = { light: "github-light", dark: "github-dark" } as const;

let highlighter: Promise<Highlighter> | undefined;

/** The code as a <pre class="astro-code ..."> element coloured for the light and the dark theme. */
export async function highlightCode(code: string, lang: LanguageId): Promise<string> {
  highlighter ??= createHighlighter({ themes: Object.values(THEMES), langs: SOLUTION_LANGUAGES.map((l) => l.id) });
  return (await highlighter).codeToHtml(code.replace(/(?:\r\n|\r|\n)$/, ""), {
    lang,
    themes: THEMES,
    defaultColor: "light",
    tokenizeTimeLimit: 0,
    transformers: [
      {
        pre(node) {
          node.properties.class = String(node.properties.class ?? "").replace(/shiki/g, "astro-code");
          node.properties.dataLanguage = lang;
          node.properties.style = `${node.properties.style ?? ""}; overflow-x: auto;`;
        },
      },
    ],
  });
}
