// The code languages of the solution and explanation tabs. A `LanguageId` is also the grammar name given to
// the build-time colouring and the value the language tabs remember.

export type LanguageId =
  | "python" | "java" | "cpp" | "javascript" | "typescript" | "csharp" | "go"
  | "kotlin" | "swift" | "rust" | "c" | "ruby" | "scala" | "dart";

export interface Language {
  id: LanguageId;
  label: string;
  /** File extension of a solution file in content/problems/<slug>/solutions/. */
  extension: string;
}

/** The 14 solution languages in tab order. */
export const SOLUTION_LANGUAGES: readonly Language[] = [
  { id: "python", label: "Python", extension: "py" },
  { id: "java", label: "Java", extension: "java" },
  { id: "cpp", label: "C++", extension: "cpp" },
  { id: "javascript", label: "JavaScript", extension: "js" },
  { id: "typescript", label: "TypeScript", extension: "ts" },
  { id: "csharp", label: "C#", extension: "cs" },
  { id: "go", label: "Go", extension: "go" },
  { id: "kotlin", label: "Kotlin", extension: "kt" },
  { id: "swift", label: "Swift", extension: "swift" },
  { id: "rust", label: "Rust", extension: "rs" },
  { id: "c", label: "C", extension: "c" },
  { id: "ruby", label: "Ruby", extension: "rb" },
  { id: "scala", label: "Scala", extension: "scala" },
  { id: "dart", label: "Dart", extension: "dart" },
];

/** The ten languages of every explanation code group, in tab order (TypeScript last here, fifth among solutions). */
export const EXPLANATION_LANGUAGES: readonly LanguageId[] = [
  "python", "java", "cpp", "javascript", "csharp", "go", "kotlin", "swift", "rust", "typescript",
];

const BY_ID = new Map(SOLUTION_LANGUAGES.map((l) => [l.id, l]));

export function languageLabel(id: LanguageId): string {
  return BY_ID.get(id)!.label;
}

export function solutionFileName(id: LanguageId): string {
  return `${id}.${BY_ID.get(id)!.extension}`;
}
