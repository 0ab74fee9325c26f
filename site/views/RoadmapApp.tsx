// The roadmap page's island: the topics of the chosen list and difficulty, the overall progress beside them,
// the toolbar's four progress actions and the panel of one topic. It holds view state only; progress, list
// and difficulty live in the engine's stores, so other islands and other windows follow every change.
import { startTransition, useCallback, useEffect, useMemo, useRef, useState, type ChangeEvent } from "react";
import { Download, Shuffle, Trash, Upload } from "lucide-react";
import {
  computeStreaks,
  countsByDifficulty,
  countsByTopic,
  dayOf,
  difficultyStore,
  EMPTY_PROGRESS,
  exportProgress,
  LIST_LABELS,
  listStore,
  pickRandomUnsolved,
  progressStore,
  saveSolved,
  solvedPerDay,
  useHydratedStore,
  type Day,
  type ListId,
} from "../engine/index.ts";
import type { Problem } from "../catalogue/catalogue.ts";
import { TooltipProvider } from "../ui/tooltip.tsx";
import { DifficultyFilter } from "./DifficultyFilter.tsx";
import { ListPicker } from "./ListPicker.tsx";
import { ProgressRing } from "./ProgressRing.tsx";
import { RoadmapGraph } from "./RoadmapGraph.tsx";
import {
  allSolvedMessage,
  CLEAR_QUESTION,
  CLEARED,
  clearNotSavedMessage,
  exportFileName,
  filterByDifficulty,
  importedMessage,
  importFailureMessage,
  importNotSavedMessage,
  listOptions,
  mergeImported,
  panelProblems,
  PROGRESS_KEPT_ASIDE,
  PROGRESS_NOT_KEPT_ASIDE,
  readProgressFile,
} from "./roadmap-state.ts";
import { StreakCalendar } from "./StreakCalendar.tsx";
import { ToolbarButton } from "./ToolbarButton.tsx";
import { TopicPanel } from "./TopicPanel.tsx";

export interface RoadmapAppProps {
  problems: readonly Problem[];
}

const NO_STREAK = { current: 0, best: 0 };

export function RoadmapApp({ problems }: RoadmapAppProps) {
  const progress = useHydratedStore(progressStore, EMPTY_PROGRESS);
  const list = useHydratedStore(listStore, "core150");
  const difficulty = useHydratedStore(difficultyStore, "all");
  const [selected, setSelected] = useState<string>();
  const [status, setStatus] = useState("");
  const [today, setToday] = useState<Day>();
  // Stored progress that could not be read: said once the page has mounted, and it blocks nothing.
  const [unreadable, setUnreadable] = useState<string>();
  // Why the topic panel's last mark could not be stored.
  const [panelNotice, setPanelNotice] = useState<string>();
  const fileInput = useRef<HTMLInputElement>(null);

  // What the built page could not know, shown right after hydration. A transition renders the island again in
  // slices that yield to the user, where a plain update would render all of it in one long task.
  useEffect(() => {
    startTransition(() => {
      try {
        if (progressStore.keepUnreadable()) setUnreadable(PROGRESS_KEPT_ASIDE);
      } catch {
        setUnreadable(PROGRESS_NOT_KEPT_ASIDE);
      }
      setToday(dayOf(new Date()));
      // Any text opens a panel; one that names no topic shows an empty panel headed by the text itself.
      const topic = new URLSearchParams(window.location.search).get("topic");
      if (topic) setSelected(topic);
    });
  }, []);

  const filtered = useMemo(() => filterByDifficulty(problems, difficulty), [problems, difficulty]);
  const topicCounts = useMemo(() => countsByTopic(filtered, list, progress), [filtered, list, progress]);
  const difficultyCounts = useMemo(() => countsByDifficulty(problems, list, progress), [problems, list, progress]);
  const options = useMemo(() => listOptions(problems, progress), [problems, progress]);
  const perDay = useMemo(() => solvedPerDay(progress), [progress]);
  const streak = useMemo(() => (today === undefined ? NO_STREAK : computeStreaks(progress, today)), [progress, today]);
  const shownProblems = useMemo(
    () => (selected === undefined ? [] : panelProblems(filtered, selected, list)),
    [filtered, selected, list],
  );

  const select = useCallback((topicId: string) => setSelected(topicId), []);
  const closePanel = useCallback(() => {
    setSelected(undefined);
    setPanelNotice(undefined);
  }, []);
  const toggleSolved = useCallback((slug: string, solved: boolean) => setPanelNotice(saveSolved(slug, solved)), []);

  function openRandom() {
    const problem = pickRandomUnsolved(filtered, list, progress);
    if (problem) window.location.assign(`/problems/${problem.slug}`);
    else setStatus(allSolvedMessage(list, difficulty));
  }

  function exportFile() {
    const url = URL.createObjectURL(new Blob([exportProgress(progress)], { type: "application/json" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = exportFileName(dayOf(new Date()));
    link.click();
    URL.revokeObjectURL(url);
  }

  async function importFile(file: File) {
    let imported;
    try {
      imported = await readProgressFile(file);
    } catch (failure) {
      setStatus(importFailureMessage(failure));
      return;
    }
    try {
      // The stored progress as it is now, not as it was when the file was chosen: a change another window made
      // while the file was read must not be lost.
      progressStore.set(mergeImported(progressStore.get(), imported));
      setStatus(importedMessage(imported.solved.size));
    } catch (failure) {
      setStatus(importNotSavedMessage(failure));
    }
  }

  function onFileChosen(event: ChangeEvent<HTMLInputElement>) {
    const file = event.currentTarget.files?.[0];
    if (file) void importFile(file);
    // Choosing the same file again must report a change again.
    event.currentTarget.value = "";
  }

  function clearProgress() {
    if (!window.confirm(CLEAR_QUESTION)) return;
    try {
      progressStore.set({ version: 1, solved: new Map() });
      setStatus(CLEARED);
    } catch (failure) {
      setStatus(clearNotSavedMessage(failure));
    }
  }

  return (
    <div className="grid grid-cols-1 gap-6 lg:grid-cols-[minmax(0,1fr)_340px]">
      <section aria-label="Roadmap" className="grid min-w-0 gap-3">
        <div className="flex flex-wrap items-center gap-2">
          <h2 className="mr-auto font-display text-2xl font-semibold">{LIST_LABELS[list]} roadmap</h2>
          <TooltipProvider delayDuration={300}>
            <div className="flex gap-2">
              <ToolbarButton label="Open a random unsolved problem" onClick={openRandom}>
                <Shuffle />
              </ToolbarButton>
              <ToolbarButton label="Export progress to a file" onClick={exportFile}>
                <Download />
              </ToolbarButton>
              <ToolbarButton label="Import progress from a file" onClick={() => fileInput.current?.click()}>
                <Upload />
              </ToolbarButton>
              <ToolbarButton label="Clear all progress" onClick={clearProgress}>
                <Trash />
              </ToolbarButton>
            </div>
          </TooltipProvider>
          <input ref={fileInput} type="file" accept="application/json,.json" hidden onChange={onFileChosen} />
        </div>
        <div className="flex flex-wrap items-center gap-x-4 gap-y-2">
          <DifficultyFilter value={difficulty} onChange={(value) => difficultyStore.set(value)} />
          <p role="status" className="text-sm text-[var(--ink-soft)]">
            {status}
          </p>
        </div>
        {unreadable !== undefined && (
          <p role="status" className="rounded-[var(--radius-control)] border border-[var(--line-strong)] px-3 py-2 text-sm text-[var(--ink)]">
            {unreadable}
          </p>
        )}
        <RoadmapGraph counts={topicCounts} selected={selected} onSelect={select} />
      </section>
      <aside aria-label="Your progress" className="grid content-start gap-4">
        <ProgressRing counts={difficultyCounts} />
        <ListPicker options={options} value={list} onChange={(id: ListId) => listStore.set(id)} />
        {today !== undefined && <StreakCalendar perDay={perDay} today={today} current={streak.current} best={streak.best} />}
      </aside>
      {selected !== undefined && (
        <TopicPanel
          topic={selected}
          problems={shownProblems}
          solved={progress.solved}
          notice={panelNotice}
          onToggle={toggleSolved}
          onClose={closePanel}
        />
      )}
    </div>
  );
}
