// The list page's island: every problem of the chosen study list in one table, with a search box and filters.
// The search text and the filters live in the address (its current entry is replaced, never added to); the
// study list is the roadmap's shared setting.
import { memo, useCallback, useEffect, useId, useMemo, useState, type ReactNode } from "react";
import {
  DIFFICULTIES,
  EMPTY_PROGRESS,
  isSolved,
  labelOfTopic,
  LIST_LABELS,
  LISTS,
  listStore,
  progressStore,
  saveSolved,
  useHydratedStore,
  type Difficulty,
  type ListId,
} from "../engine/index.ts";
import type { Problem } from "../catalogue/catalogue.ts";
import { DIFFICULTY_COLOURS } from "./difficulty-colours.ts";
import { difficultyFilterOf, statusFilterOf, TOPIC_TABLE, topicFilterOf } from "./filter-values.ts";
import {
  addressWithFilters,
  baseOrder,
  listMembers,
  matchProblems,
  NO_FILTERS,
  readFilters,
  ROW_CAP,
  searchIndex,
  type ListFilters,
} from "./list-filters.ts";
import { SolvedCheckbox } from "./SolvedCheckbox.tsx";
import { VideoLinkCell } from "./VideoLinkCell.tsx";
import { whenIdle } from "../frame/when-idle.ts";

export interface ProblemTableProps {
  problems: readonly Problem[];
}

// Joined as plain text rather than through cn: nothing here conflicts, and the class merger's first call costs a
// long task while the page hydrates on a slow machine.
const CONTROL =
  "mt-1 h-11 rounded-[var(--radius-control)] border border-[var(--line-strong)] bg-[var(--surface-raised)] px-3 text-sm text-[var(--ink)]";
// Problems added to the search index per idle moment: a few milliseconds each on a slow machine.
const INDEX_STEP = 25;
const PLAY_MARK = "M6.5 5.5a1 1 0 0 1 1.53-.85l7 4.5a1 1 0 0 1 0 1.7l-7 4.5A1 1 0 0 1 6.5 14.5v-9Z";

function Field({ label, id, className, children }: { label: string; id: string; className: string; children: ReactNode }) {
  return (
    <div className={className}>
      <label htmlFor={id} className="block text-xs font-medium text-[var(--ink-soft)]">
        {label}
      </label>
      {children}
    </div>
  );
}

interface Option {
  value: string;
  label: string;
}

const LIST_OPTIONS: readonly Option[] = LISTS.map((id) => ({ value: id, label: LIST_LABELS[id] }));
const TOPIC_OPTIONS: readonly Option[] = [{ value: "all", label: "All topics" }, ...TOPIC_TABLE.map((t) => ({ value: t.id, label: t.label }))];
const DIFFICULTY_OPTIONS: readonly Option[] = [{ value: "all", label: "Any" }, ...DIFFICULTIES.map((d) => ({ value: d, label: d }))];
const STATUS_OPTIONS: readonly Option[] = [
  { value: "all", label: "Any" },
  { value: "solved", label: "Solved" },
  { value: "unsolved", label: "Not solved" },
];

interface SelectFieldProps {
  label: string;
  id: string;
  minWidth: string;
  value: string;
  options: readonly Option[];
  onChange: (value: string) => void;
}

// Below the sm breakpoint the selects share the row; from it each keeps its natural width.
function SelectField({ label, id, minWidth, value, options, onChange }: SelectFieldProps) {
  return (
    <Field label={label} id={id} className="max-sm:flex-1">
      <select id={id} value={value} onChange={(event) => onChange(event.target.value)} className={`${CONTROL} w-full ${minWidth}`}>
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </Field>
  );
}

function DifficultyCell({ difficulty }: { difficulty: Difficulty }) {
  return (
    <span className="whitespace-nowrap">
      <span aria-hidden="true" className="inline-block size-2.5 rounded-full sm:hidden" style={{ background: DIFFICULTY_COLOURS[difficulty].mark }} />
      <span className="max-sm:sr-only" style={{ color: DIFFICULTY_COLOURS[difficulty].text }}>
        {difficulty}
      </span>
    </span>
  );
}

interface ProblemRowProps {
  problem: Problem;
  solved: boolean;
  onToggle: (slug: string, solved: boolean) => void;
}

// A row of its own lets hydration pause between rows, and a change renders only the rows it touches.
const ProblemRow = memo(function ProblemRow({ problem, solved, onToggle }: ProblemRowProps) {
  return (
    <tr className="border-b border-[var(--line)] last:border-b-0">
      <td className="w-12 text-center">
        <SolvedCheckbox
          look="table"
          title={problem.title}
          checked={solved}
          onChange={(checked) => onToggle(problem.slug, checked)}
        />
      </td>
      <td className="px-2">
        <a
          href={`/problems/${problem.slug}`}
          className="flex min-h-11 items-center font-medium text-[var(--ink)] hover:text-[var(--brand-text)] hover:underline"
        >
          {problem.title}
        </a>
      </td>
      <td className="px-2 text-[var(--ink-soft)] max-sm:hidden">{labelOfTopic(problem.topic)}</td>
      <td className="px-2">
        <DifficultyCell difficulty={problem.difficulty} />
      </td>
      <td className="w-12 text-center">
        <VideoLinkCell
          problem={problem}
          watchLabel={`Watch ${problem.title} video`}
          size={20}
          mark={PLAY_MARK}
          className="mx-auto flex size-11 items-center justify-center text-[var(--ink-soft)] hover:text-[var(--brand-text)]"
        />
      </td>
    </tr>
  );
});

export function ProblemTable({ problems }: ProblemTableProps) {
  const progress = useHydratedStore(progressStore, EMPTY_PROGRESS);
  const list = useHydratedStore(listStore, "core150");
  const [filters, setFilters] = useState<ListFilters>(NO_FILTERS);
  const [showAll, setShowAll] = useState(false);
  const [addressRead, setAddressRead] = useState(false);
  // Why the last mark could not be stored.
  const [notSaved, setNotSaved] = useState<string>();
  const ids = { search: useId(), list: useId(), topic: useId(), difficulty: useId(), status: useId() };

  useEffect(() => {
    setFilters(readFilters(window.location.search));
    setAddressRead(true);
  }, []);

  useEffect(() => {
    if (!addressRead) return;
    const { pathname, search, hash } = window.location;
    const next = addressWithFilters({ pathname, search, hash }, filters);
    if (next !== pathname + search + hash) history.replaceState(history.state, "", next);
  }, [addressRead, filters]);

  const ordered = useMemo(() => baseOrder(problems), [problems]);
  const index = useMemo(() => searchIndex(problems), [problems]);
  useEffect(() => {
    let cancel = whenIdle(function step() {
      if (index.fill(INDEX_STEP)) cancel = whenIdle(step);
    });
    return () => cancel();
  }, [index]);
  const members = useMemo(() => listMembers(ordered, list), [ordered, list]);
  const matches = useMemo(() => matchProblems(members, filters, progress, index), [members, filters, progress, index]);
  const solvedAmongMatches = useMemo(() => matches.filter((p) => isSolved(progress, p.slug)).length, [matches, progress]);
  const capped = !showAll && matches.length > ROW_CAP;
  const rows = capped ? matches.slice(0, ROW_CAP) : matches;

  // Every change made here shows the capped rows again; a list changed in another window does not.
  const change = (patch: Partial<ListFilters>) => {
    setFilters((current) => ({ ...current, ...patch }));
    setShowAll(false);
  };

  const toggle = useCallback((slug: string, solved: boolean) => setNotSaved(saveSolved(slug, solved)), []);

  const chooseList = (value: string) => {
    if ((LISTS as readonly string[]).includes(value)) listStore.set(value as ListId);
    setShowAll(false);
  };

  return (
    <section className="grid gap-4">
      <div className="flex flex-wrap items-end gap-3">
        <Field label="Search problems" id={ids.search} className="w-full sm:w-auto sm:min-w-[200px] sm:flex-1">
          <input
            id={ids.search}
            type="search"
            placeholder="Title or topic"
            value={filters.q}
            onChange={(event) => change({ q: event.target.value })}
            className={`${CONTROL} w-full placeholder:text-[var(--ink-faint)]`}
          />
        </Field>
        <SelectField label="List" id={ids.list} minWidth="min-w-[130px]" value={list} options={LIST_OPTIONS} onChange={chooseList} />
        <SelectField
          label="Topic"
          id={ids.topic}
          minWidth="min-w-[140px]"
          value={filters.topic}
          options={TOPIC_OPTIONS}
          onChange={(value) => change({ topic: topicFilterOf(value) })}
        />
        <SelectField
          label="Difficulty"
          id={ids.difficulty}
          minWidth="min-w-[115px]"
          value={filters.difficulty}
          options={DIFFICULTY_OPTIONS}
          onChange={(value) => change({ difficulty: difficultyFilterOf(value) })}
        />
        <SelectField
          label="Status"
          id={ids.status}
          minWidth="min-w-[125px]"
          value={filters.status}
          options={STATUS_OPTIONS}
          onChange={(value) => change({ status: statusFilterOf(value) })}
        />
      </div>

      <p role="status" className="text-sm text-[var(--ink-soft)]">
        Showing {matches.length} of {members.length} problems, {solvedAmongMatches} solved
      </p>
      {notSaved !== undefined && (
        <p role="alert" className="text-sm text-[var(--hard-text)]">
          {notSaved}
        </p>
      )}

      {matches.length === 0 ? (
        <div className="card flex flex-col items-center gap-4 py-10 text-center">
          <p className="text-base font-medium text-[var(--ink)]">No problems match those filters.</p>
          <button
            type="button"
            onClick={() => {
              setFilters(NO_FILTERS);
              setShowAll(false);
            }}
            className="min-h-11 rounded-[var(--radius-control)] bg-[var(--brand)] px-4 text-sm font-semibold text-[var(--brand-ink)] transition-opacity duration-150 ease-[var(--ease-out-soft)] hover:opacity-90"
          >
            Clear filters
          </button>
        </div>
      ) : (
        <div className="card overflow-x-auto">
          <table className="w-full border-collapse text-left text-sm">
            <caption className="sr-only">Problems list</caption>
            <thead>
              <tr className="border-b border-[var(--line)] text-xs font-medium text-[var(--ink-soft)]">
                <th scope="col" className="w-12 py-2 text-center">
                  <span className="sr-only">Solved</span>
                </th>
                <th scope="col" className="px-2 py-2 font-medium">
                  Problem
                </th>
                <th scope="col" className="px-2 py-2 font-medium max-sm:hidden">
                  Topic
                </th>
                <th scope="col" className="px-2 py-2 font-medium">
                  Difficulty
                </th>
                <th scope="col" className="w-12 py-2 text-center font-medium">
                  Video
                </th>
              </tr>
            </thead>
            <tbody>
              {rows.map((problem) => (
                <ProblemRow key={problem.slug} problem={problem} solved={isSolved(progress, problem.slug)} onToggle={toggle} />
              ))}
            </tbody>
          </table>
        </div>
      )}

      {capped && (
        <div className="flex justify-center">
          <button
            type="button"
            onClick={() => setShowAll(true)}
            className="min-h-11 rounded-[var(--radius-control)] border border-[var(--line-strong)] bg-[var(--surface)] px-4 text-sm font-medium text-[var(--ink)] hover:bg-[var(--surface-raised)]"
          >
            Show all {matches.length}
          </button>
        </div>
      )}
    </section>
  );
}
