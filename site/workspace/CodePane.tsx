// The code pane of a problem page: the editor with a draft per language, Run, the verdict and the per-case
// results; an accepted run marks the problem solved. The runner is loaded on demand, never with the pane.
import { useCallback, useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import CodeMirror from "@uiw/react-codemirror";
import { CircleAlertIcon, CircleCheckIcon, LoaderCircleIcon, PlayIcon, RotateCcwIcon } from "lucide-react";
import type { RunnableProblem } from "../catalogue/runnable.ts";
import { progressStore, runLanguageStore, saveSolved, useStore } from "../engine/index.ts";
import { clipText, ERROR_CUT_NOTE } from "../runner/limits.ts";
import type { RunLanguage, RunResult } from "../runner/protocol.ts";
import type { RunStatus } from "../runner/run-control.ts";
import { Badge } from "../ui/badge.tsx";
import { Button } from "../ui/button.tsx";
import { Kbd } from "../ui/kbd.tsx";
import { ResizableHandle, ResizablePanel, ResizablePanelGroup } from "../ui/resizable.tsx";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/select.tsx";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../ui/tabs.tsx";
import { Tooltip, TooltipContent, TooltipProvider, TooltipTrigger } from "../ui/tooltip.tsx";
import { createDraftSaver } from "./draft-saver.ts";
import { DRAFT_NOT_SAVED, readDraft, removeDraft, writeDraft } from "./drafts.ts";
import { loadLanguageSupport, useLanguageSupport } from "./language-support.ts";
import { CaseTabs, LabeledValue, OutputBlock, showReturned, showValue } from "./result-parts.tsx";
import { runUnavailableReason } from "./run-availability.ts";
import { defaultCode } from "./starter-code.ts";
import { useDocumentTheme } from "./use-document-theme.ts";
import { whenIdle } from "../frame/when-idle.ts";
import { firstFailingCase, isAcceptedRun, verdictOf } from "./verdict.ts";

export const RUN_TIMEOUT_MS = 10_000;

export const LANGUAGE_LABELS: Record<RunLanguage, string> = { python: "Python", javascript: "JavaScript" };

const RESET_LABEL = "Reset to the starting code";

const PYTHON_RESTARTING =
  "Starting Python again, because the last run was stopped. Your code runs as soon as it is ready, which can take a while…";

type PaneTab = "cases" | "result";

export interface CodePaneProps {
  /** The workspace slot it stands in; not read. */
  slot?: string;
  slug: string;
  runnable: RunnableProblem | null;
}

interface LoadedText {
  slug: string;
  language: RunLanguage;
  runnable: RunnableProblem | null;
  code: string;
  /** Each load gives the editor a fresh state, undo history included. */
  generation: number;
}

function loadText(slug: string, language: RunLanguage, runnable: RunnableProblem | null, generation: number): LoadedText {
  return { slug, language, runnable, code: readDraft(slug, language) ?? defaultCode(runnable, language), generation };
}

const loadRunner = () => import("../runner/runner.ts");

// The grammar of the language the editor will open in starts loading with this module.
void loadLanguageSupport(runLanguageStore.get()).catch(() => {});

export function CodePane({ slug, runnable }: CodePaneProps) {
  const language = useStore(runLanguageStore);
  const theme = useDocumentTheme();
  const [draftFailed, setDraftFailed] = useState(false);
  // Set only when it changes: a state update on every keystroke would render the whole pane for each key.
  const draftFailedNow = useRef(false);
  const [saver] = useState(() =>
    createDraftSaver({
      write: writeDraft,
      onWritten: (stored) => {
        if (draftFailedNow.current === !stored) return;
        draftFailedNow.current = !stored;
        setDraftFailed(!stored);
      },
    }),
  );
  const [loaded, setLoaded] = useState(() => loadText(slug, language, runnable, 0));
  const [running, setRunning] = useState(false);
  const [status, setStatus] = useState<RunStatus>("running");
  // Why an accepted run's solve is not stored, when storage refused it.
  const [notSaved, setNotSaved] = useState<string>();
  const [result, setResult] = useState<RunResult | undefined>(undefined);
  const [tab, setTab] = useState<PaneTab>("cases");
  const [selected, setSelected] = useState(0);

  // The editor owns the text between loads; the pane keeps only the latest copy, so typing renders nothing here.
  const latest = useRef({ slug, language, code: loaded.code });
  const runningNow = useRef(false);

  function load(generation: number) {
    saver.flush();
    const text = loadText(slug, language, runnable, generation);
    latest.current = { slug, language, code: text.code };
    setLoaded(text);
    setResult(undefined);
  }

  // A new problem or language loads its own draft or starter and clears the result; tab and case stay.
  if (loaded.slug !== slug || loaded.language !== language || loaded.runnable !== runnable) load(loaded.generation + 1);

  useEffect(() => {
    const flush = () => saver.flush();
    const onVisibility = () => document.visibilityState === "hidden" && flush();
    window.addEventListener("pagehide", flush);
    document.addEventListener("visibilitychange", onVisibility);
    return () => {
      window.removeEventListener("pagehide", flush);
      document.removeEventListener("visibilitychange", onVisibility);
      flush();
    };
  }, [saver]);

  const unavailable = runUnavailableReason(runnable);
  const verdict = useMemo(() => verdictOf(runnable, result), [runnable, result]);

  const edit = useCallback(
    (code: string) => {
      latest.current.code = code;
      // The text stays in the editor whatever storage does; the user is told when it could not be kept.
      saver.save(latest.current.slug, latest.current.language, code);
    },
    [saver],
  );

  function reset() {
    saver.cancel();
    removeDraft(slug, language);
    draftFailedNow.current = false;
    setDraftFailed(false);
    load(loaded.generation + 1);
  }

  async function run() {
    if (!runnable || unavailable !== null || runningNow.current) return;
    runningNow.current = true;
    setRunning(true);
    setStatus("running");
    setTab("result");
    const { language, code } = latest.current;
    try {
      const { runCode } = await loadRunner();
      const request = { language, code, fn: runnable.fn, cases: runnable.cases, timeoutMs: RUN_TIMEOUT_MS };
      const outcome = await runCode(request, setStatus);
      setResult(outcome);
      setSelected(Math.max(0, firstFailingCase(runnable, outcome)));
      setNotSaved(isAcceptedRun(runnable, outcome) ? markSolved() : undefined);
    } catch {
      // No worker could be made: the result area goes back to what it showed before.
    } finally {
      runningNow.current = false;
      setRunning(false);
    }
  }

  /** Records the solve; the sentence to show when storage refused it, unless an earlier solve is stored anyway. */
  function markSolved(): string | undefined {
    const notSaved = saveSolved(slug, true);
    return progressStore.get().solved.has(slug) ? undefined : notSaved;
  }

  function onKeyDown(event: KeyboardEvent<HTMLDivElement>) {
    if ((event.ctrlKey || event.metaKey) && event.key === "Enter") {
      event.preventDefault();
      void run();
    }
  }

  function preload() {
    if (latest.current.language !== "python" || unavailable !== null) return;
    void loadRunner()
      .then((runner) => runner.preloadPython())
      .catch(() => {});
  }

  // When the page opens in Python, Python starts once the page is idle, so that it is ready by the first Run;
  // the editor's focus still starts it when the language changes to Python later.
  useEffect(() => whenIdle(preload), []);

  const extensions = useLanguageSupport(language);

  const cases = runnable?.cases ?? [];
  const selectedCase = cases[selected];
  const outcome = result?.outcomes[selected];

  return (
    <TooltipProvider delayDuration={300}>
      <div className="flex h-full min-h-0 flex-col" onKeyDown={onKeyDown}>
        <div className="flex h-12 shrink-0 items-center gap-2 border-b border-border px-2">
          <Select value={language} onValueChange={(value) => runLanguageStore.set(value as RunLanguage)}>
            <SelectTrigger size="sm" className="h-9 w-36" aria-label="Language">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {(Object.keys(LANGUAGE_LABELS) as RunLanguage[]).map((lang) => (
                <SelectItem key={lang} value={lang}>
                  {LANGUAGE_LABELS[lang]}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
          <div className="flex-1" />
          <Tooltip>
            <TooltipTrigger asChild>
              <Button variant="ghost" size="icon" className="size-9" aria-label={RESET_LABEL} onClick={reset}>
                <RotateCcwIcon />
              </Button>
            </TooltipTrigger>
            <TooltipContent>{RESET_LABEL}</TooltipContent>
          </Tooltip>
          <Button className="h-9 gap-2 px-4" disabled={unavailable !== null || running} onClick={() => void run()}>
            {running ? <LoaderCircleIcon className="animate-spin" /> : <PlayIcon />}
            Run
            <Kbd className="hidden bg-black/15 text-inherit sm:inline-flex">Ctrl ↵</Kbd>
          </Button>
        </div>
        {draftFailed && (
          <p role="status" className="shrink-0 border-b border-border px-3 py-2 text-sm text-[var(--hard-text)]">
            {DRAFT_NOT_SAVED}
          </p>
        )}
        <ResizablePanelGroup orientation="vertical" className="min-h-0 flex-1">
          <ResizablePanel defaultSize="62" minSize="20" className="min-h-0">
            <CodeMirror
              key={loaded.generation}
              value={loaded.code}
              onChange={edit}
              extensions={extensions}
              theme={theme}
              height="100%"
              className="h-full text-[14px] [&_.cm-editor]:h-full [&_.cm-editor]:bg-transparent! [&_.cm-gutters]:bg-transparent!"
              aria-label={`${LANGUAGE_LABELS[language]} code`}
              onFocus={preload}
            />
          </ResizablePanel>
          <ResizableHandle withHandle />
          <ResizablePanel defaultSize="38" minSize="12" className="min-h-0">
            <Tabs value={tab} onValueChange={(value) => setTab(value as PaneTab)} className="flex h-full min-h-0 flex-col gap-0">
              <TabsList className="m-2 shrink-0">
                <TabsTrigger value="cases">Test cases</TabsTrigger>
                <TabsTrigger value="result">Result</TabsTrigger>
              </TabsList>
              <div className="min-h-0 flex-1 overflow-y-auto px-3 pb-3">
                {unavailable !== null || !runnable ? (
                  <p className="text-sm text-muted-foreground">{unavailable}</p>
                ) : (
                  <>
                    <TabsContent value="cases" className="grid gap-3">
                      <CaseTabs count={cases.length} selected={selected} onPick={setSelected} />
                      {selectedCase &&
                        runnable.fn.params.map((param, i) => (
                          <LabeledValue key={param.name} label={`${param.name} =`} value={showValue(selectedCase.args[i])} />
                        ))}
                    </TabsContent>
                    <TabsContent value="result" className="grid gap-3">
                      {running ? (
                        <p className="text-sm text-muted-foreground">
                          {language === "javascript"
                            ? "Running…"
                            : status === "restarting"
                              ? PYTHON_RESTARTING
                              : "Running (Python loads the first time, a few seconds)…"}
                        </p>
                      ) : !result || !verdict ? (
                        <p className="text-sm text-muted-foreground">Press Run to try your code on the examples.</p>
                      ) : (
                        <>
                          <div className="flex items-center gap-2">
                            {verdict.kind === "accepted" ? (
                              <CircleCheckIcon className="size-5 text-[var(--easy)]" />
                            ) : (
                              <CircleAlertIcon className="size-5 text-[var(--hard)]" />
                            )}
                            <span
                              className={`font-display text-lg font-semibold ${verdict.kind === "accepted" ? "text-[var(--easy-text)]" : "text-[var(--hard-text)]"}`}
                            >
                              {verdict.title}
                            </span>
                            {verdict.kind === "accepted" && notSaved === undefined && <Badge variant="secondary">Marked solved</Badge>}
                          </div>
                          {verdict.kind === "accepted" && notSaved !== undefined && (
                            <p role="alert" className="text-sm text-[var(--hard-text)]">
                              {notSaved}
                            </p>
                          )}
                          {result.error !== undefined && result.error !== "" && (
                            <OutputBlock tone="error" text={clipText(result.error, ERROR_CUT_NOTE)} />
                          )}
                          {result.outcomes.length > 0 && (
                            <>
                              <CaseTabs count={cases.length} selected={selected} onPick={setSelected} passed={verdict.passed} />
                              {outcome?.error !== undefined ? (
                                <OutputBlock tone="error" text={clipText(outcome.error, ERROR_CUT_NOTE)} />
                              ) : (
                                <LabeledValue label="Output" value={showReturned(outcome)} />
                              )}
                              {selectedCase && <LabeledValue label="Expected" value={showValue(selectedCase.expected)} />}
                              {outcome && outcome.stdout !== "" && <LabeledValue label="Printed" value={outcome.stdout} />}
                            </>
                          )}
                        </>
                      )}
                    </TabsContent>
                  </>
                )}
              </div>
            </Tabs>
          </ResizablePanel>
        </ResizablePanelGroup>
      </div>
    </TooltipProvider>
  );
}
