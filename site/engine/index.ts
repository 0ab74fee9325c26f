// The progress engine's public surface: what the views, the workspace and the page generator use.
export { ToolError, type ToolErrorCode } from "./errors";
export { dayOf, type Day } from "./days";
export { DIFFICULTIES, LISTS, LIST_LABELS, type Difficulty, type ListId } from "./lists";
export { EMPTY_PROGRESS, inList, isSolved, type ProblemFacts, type Progress } from "./progress";
export {
  computeStreaks,
  countsByDifficulty,
  countsByTopic,
  monthGrid,
  pickRandomUnsolved,
  solvedPerDay,
  type DifficultyCounts,
  type MonthGrid,
  type SolvedCount,
  type Streak,
  type TopicCounts,
} from "./figures";
export { exportProgress, parseProgressFile, MAX_PROGRESS_FILE_LENGTH } from "./progress-file";
export {
  difficultyStore,
  listStore,
  progressStore,
  runLanguageStore,
  saveSolved,
  setSolved,
  useHydratedStore,
  useStore,
  type DifficultyFilter,
  type RunLanguage,
} from "./store";
export { EXTRA_TOPICS, TOPICS, labelOfTopic, roadmapLevels, type Topic } from "./roadmap";
export { isStorageFull, progressNotSaved, storageRefusal } from "./storage-failure";
