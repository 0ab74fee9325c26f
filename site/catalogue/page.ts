// What a problem page says about its problem, apart from the content itself: head texts, marks, the outside
// link, which panels it has and the ids of its code groups.
import { createHash } from "node:crypto";
import { LIST_LABELS, type ListId } from "../engine/lists.ts";
import { labelOfTopic } from "../engine/roadmap.ts";
import type { Difficulty, Problem } from "./catalogue.ts";
import type { ProblemContent } from "./problem-content.ts";

export function problemPageTitle(problem: Problem): string {
  return `${problem.title}: problem, explanation, hints and solutions | quorpel code`;
}

export function problemPageDescription(problem: Problem, solutionLanguages: number): string {
  // One language reads in the singular; a page without solutions does not count them.
  const solutions = solutionLanguages === 0 ? "solutions" : `solutions in ${solutionLanguages} language${solutionLanguages === 1 ? "" : "s"}`;
  return `${problem.title} (${problem.difficulty}, ${labelOfTopic(problem.topic)}): the problem, a code editor to run your solution, step-by-step explanation, hints and ${solutions}. Free and open.`;
}

export interface SourceLink {
  href: string;
  text: string;
  attribution: string;
}

/** Where else the task is found: LeetCode by slug, or for the premium problems a free copy on LintCode. */
export function sourceLink(content: Pick<ProblemContent, "summary" | "lintcodeNumber">): SourceLink {
  if (content.lintcodeNumber !== null) {
    return {
      href: `https://www.lintcode.com/problem/${content.lintcodeNumber}/`,
      text: "Also on LintCode (free) ↗",
      attribution: "Written by quorpel in its own words and examples; the task is the same as on LintCode (free).",
    };
  }
  return {
    href: `https://leetcode.com/problems/${content.summary.slug}/`,
    text: "Also on LeetCode ↗",
    attribution: "Written by quorpel in its own words and examples; the task is the same as on LeetCode.",
  };
}

export const DIFFICULTY_TOKEN: Readonly<Record<Difficulty, string>> = {
  Easy: "--easy-text",
  Medium: "--medium-text",
  Hard: "--hard-text",
};

const BADGE_LISTS: readonly ListId[] = ["blind75", "core150", "extended250"];

/** The badges after the difficulty: each study list but "all" that holds the problem, then the premium mark. */
export function problemBadges(content: Pick<ProblemContent, "summary" | "premium">): string[] {
  const lists = BADGE_LISTS.filter((id) => content.summary.lists.includes(id)).map((id) => LIST_LABELS[id]);
  return content.premium ? [...lists, "Premium on LeetCode"] : lists;
}

export type PanelId = "problem" | "hints" | "explanation" | "solutions";

export const PANEL_LABELS: Readonly<Record<PanelId, string>> = {
  problem: "Problem",
  hints: "Hints",
  explanation: "Explanation",
  solutions: "Solutions",
};

/** The panels the content has, in their fixed order; Problem is always there. */
export function problemPanels(content: Pick<ProblemContent, "hints" | "explanation" | "solutions">): PanelId[] {
  return [
    "problem" as const,
    ...(content.hints ? ["hints" as const] : []),
    ...(content.explanation ? ["explanation" as const] : []),
    ...(content.solutions.length > 0 ? ["solutions" as const] : []),
  ];
}

export function codeGroupCount(content: Pick<ProblemContent, "explanation" | "solutions">): number {
  return (content.explanation?.filter((b) => b.kind === "code").length ?? 0) + (content.solutions.length > 0 ? 1 : 0);
}

const ID_ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";

/**
 * Ids for a page's code groups: 7 lower-case letters and digits each, drawn from the slug so that two builds
 * write the same page, and different within the page.
 */
export function codeGroupIds(slug: string, count: number): string[] {
  const ids: string[] = [];
  for (let k = 0, salt = 0; ids.length < count; salt++) {
    const digest = createHash("sha256").update(`${slug}#${k}#${salt}`).digest();
    const id = Array.from(digest.subarray(0, 7), (b) => ID_ALPHABET[b % ID_ALPHABET.length]).join("");
    if (!ids.includes(id)) {
      ids.push(id);
      k++;
      salt = -1;
    }
  }
  return ids;
}
