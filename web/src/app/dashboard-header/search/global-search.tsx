// `GlobalSearch`: the header's search box. A category button, the text field
// and, while there is text, a clear button; the result list and the category
// menu open beneath it. Every found record opens in its dialog over the page.
import {
  Briefcase,
  Building2,
  CheckSquare,
  ChevronDown,
  FolderKanban,
  Search,
  ShieldCheck,
  User,
  Users,
  X,
  type LucideIcon,
} from "lucide-react";
import { lazy, Suspense, useEffect, useRef, useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";
import { useLocation, useNavigationType } from "react-router";

import type { Client } from "../../../api/records/clients";
import { idText } from "../../../api/records/identity";
import type { Project, Task } from "../../../api/records/work";
import { PeopleDetailDialogs, type PeopleRecord } from "../../../domains/people/people-detail-dialogs";
import { MenuButton } from "../../../ui/layers/menu-button";
import { useEscapeLayer } from "../../../ui/layers/use-escape-layer";
import { usePopupLayer } from "../../../ui/layers/use-popup-layer";
import { cn } from "../../../lib/cn";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { useAuthStore } from "../../../stores/auth-store";
import { CHOICE_LABEL_KEYS, moveHighlight, type SearchChoice, type SearchResult } from "./search-results";
import { useGlobalSearch } from "./use-global-search";

// The dialogs a found record opens in come with their code when one is first
// opened: each brings its whole area (the client's tabs, the project's), which
// the header of every dashboard would otherwise compile and keep unused.
const ClientDetailModal = lazy(() =>
  import("../../../domains/clients/detail/client-detail-modal").then((m) => ({ default: m.ClientDetailModal })),
);
const ProjectDetailModal = lazy(() =>
  import("../../../domains/projects/detail/project-detail-modal").then((m) => ({ default: m.ProjectDetailModal })),
);
const WorkItemDialog = lazy(() =>
  import("../../../domains/projects/work-item/work-item-dialog").then((m) => ({ default: m.WorkItemDialog })),
);

const ICONS: Readonly<Record<SearchChoice, LucideIcon>> = {
  all: Search,
  employees: User,
  teams: Users,
  departments: Building2,
  projects: FolderKanban,
  clients: Briefcase,
  tasks: CheckSquare,
  roles: ShieldCheck,
};

const ACCENTS: Readonly<Record<SearchChoice, string>> = {
  all: "bg-muted text-muted-foreground",
  employees: "bg-sky-500/15 text-sky-600",
  teams: "bg-violet-500/15 text-violet-600",
  departments: "bg-amber-500/15 text-amber-600",
  projects: "bg-emerald-500/15 text-emerald-600",
  clients: "bg-rose-500/15 text-rose-600",
  tasks: "bg-blue-500/15 text-blue-600",
  roles: "bg-orange-500/15 text-orange-600",
};

const PEOPLE_KINDS = {
  employees: "employee",
  teams: "team",
  departments: "department",
  roles: "role",
} as const;

function peopleRecordOf(result: SearchResult): PeopleRecord | null {
  const kind = PEOPLE_KINDS[result.category as keyof typeof PEOPLE_KINDS];
  return kind ? ({ kind, record: result.entity } as PeopleRecord) : null;
}

type Opened =
  | { kind: "project"; project: Project }
  | { kind: "client"; client: Client }
  | { kind: "task"; task: Task; readOnly: boolean }
  | null;

export function GlobalSearch() {
  const { t } = useTranslation("common");
  const checks = usePermissions();
  const me = useAuthStore((s) => s.employee);
  const [text, setText] = useState("");
  const [chosen, setChosen] = useState<SearchChoice>("all");
  const [focused, setFocused] = useState(false);
  // The category menu; a press in it is no press outside the search box.
  // The pages below load and scroll themselves while the menu is open; the
  // header does not move with them, so neither does the menu.
  const menu = usePopupLayer({ closeOnScroll: false });
  const menuOpen = menu.open;
  const setMenuOpen = menu.setOpen;
  const [highlight, setHighlight] = useState<number | null>(null);
  const [opened, setOpened] = useState<Opened>(null);
  const [person, setPerson] = useState<PeopleRecord | null>(null);
  const boxRef = useRef<HTMLDivElement>(null);
  const fieldRef = useRef<HTMLInputElement>(null);
  const search = useGlobalSearch(text, chosen, focused);
  const { results } = search;

  // A new result list starts without a highlight.
  useEffect(() => setHighlight(null), [results]);

  useEffect(() => {
    if (!focused && !menuOpen) return;
    const onPress = (event: PointerEvent) => {
      if (boxRef.current && !boxRef.current.contains(event.target as Node) && !menu.panelRef.current?.contains(event.target as Node)) {
        setFocused(false);
        setMenuOpen(false);
      }
    };
    document.addEventListener("pointerdown", onPress);
    return () => document.removeEventListener("pointerdown", onPress);
  }, [focused, menuOpen]);

  const close = () => {
    setFocused(false);
    setMenuOpen(false);
  };

  // The category menu closes on Escape wherever the focus is, and when
  // another page opens underneath it. An address replaced in place (the
  // frame settling an unknown or refused address on the dashboard as the
  // window opens) is no page the user opened: what they started typing stays.
  useEscapeLayer(menuOpen, () => {
    setMenuOpen(false);
    fieldRef.current?.focus();
  });
  const { pathname } = useLocation();
  const navigation = useNavigationType();
  const [shownAt, setShownAt] = useState(pathname);
  if (shownAt !== pathname) {
    setShownAt(pathname);
    if (navigation !== "REPLACE") {
      setMenuOpen(false);
      setFocused(false);
    }
  }

  const open = (result: SearchResult) => {
    close();
    fieldRef.current?.blur();
    if (result.category === "projects") {
      setOpened({ kind: "project", project: result.entity as Project });
      return;
    }
    if (result.category === "clients") {
      setOpened({ kind: "client", client: result.entity as Client });
      return;
    }
    if (result.category === "tasks") {
      const task = result.entity as Task;
      const mine = Boolean(me?.id) && idText(task.assignee_id) === String(me?.id);
      setOpened({ kind: "task", task, readOnly: !(checks.canManageTasks() || mine) });
      return;
    }
    const record = peopleRecordOf(result);
    if (record) setPerson(record);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Escape") {
      event.preventDefault();
      close();
      fieldRef.current?.blur();
      return;
    }
    if (!search.active || results.length === 0) return;
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      setHighlight((h) => moveHighlight(h, results.length, event.key === "ArrowDown" ? 1 : -1));
    } else if (event.key === "Enter" && highlight !== null && results[highlight]) {
      event.preventDefault();
      open(results[highlight]);
    }
  };

  const ChoiceIcon = ICONS[search.choice];
  const showList = focused && search.active;
  return (
    <div ref={boxRef} className="relative h-6 w-full max-w-[460px]">
      <div className="flex h-6 items-center rounded-md border border-border bg-background text-xs">
        <MenuButton
          layer={menu}
          trigger={
            <>
              <ChoiceIcon aria-hidden="true" className="h-3.5 w-3.5" />
              <span>{t(CHOICE_LABEL_KEYS[search.choice])}</span>
              <ChevronDown aria-hidden="true" className="h-3 w-3" />
            </>
          }
          className="flex h-full shrink-0 items-center gap-1 border-r border-border px-2 text-muted-foreground hover:text-foreground"
          menuClassName="min-w-[180px] py-1 text-xs"
          place={(anchor) => ({ top: anchor.bottom + 4, left: anchor.left })}
        >
          {(close) =>
            (["all", ...search.offered] as SearchChoice[]).map((c) => {
              const Icon = ICONS[c];
              return (
                <button
                  key={c}
                  type="button"
                  role="menuitemradio"
                  aria-checked={c === search.choice}
                  className={cn("flex w-full items-center gap-2 px-3 py-1.5 text-left hover:bg-muted", c === search.choice && "font-medium")}
                  onClick={() => {
                    setChosen(c);
                    close();
                    fieldRef.current?.focus();
                  }}
                >
                  <Icon aria-hidden="true" className="h-3.5 w-3.5" />
                  {t(CHOICE_LABEL_KEYS[c])}
                </button>
              );
            })
          }
        </MenuButton>
        <input
          ref={fieldRef}
          type="search"
          role="combobox"
          aria-expanded={showList}
          aria-controls="global-search-results"
          aria-label={t("searchEllipsis")}
          placeholder={t("searchEllipsis")}
          className="h-full min-w-0 flex-1 bg-transparent px-2 outline-none [&::-webkit-search-cancel-button]:hidden"
          value={text}
          onChange={(e) => {
            setText(e.target.value);
            setFocused(true);
          }}
          onFocus={() => setFocused(true)}
          onKeyDown={onKeyDown}
        />
        {text !== "" && (
          <button
            type="button"
            aria-label={t("clear")}
            className="mr-1 shrink-0 rounded p-0.5 text-muted-foreground hover:text-foreground"
            onClick={() => {
              setText("");
              fieldRef.current?.focus();
            }}
          >
            <X aria-hidden="true" className="h-3 w-3" />
          </button>
        )}
      </div>
      {showList && (
        <div
          id="global-search-results"
          role="listbox"
          aria-label={t("searchEllipsis")}
          className="absolute left-0 right-0 top-7 z-50 max-h-[400px] overflow-y-auto rounded-md border border-border bg-popover py-1 text-xs shadow-lg"
        >
          {search.loading ? (
            <p className="px-3 py-2 text-muted-foreground">{t("searching")}</p>
          ) : results.length === 0 ? (
            <p className="px-3 py-2 text-muted-foreground">{t("noResults")}</p>
          ) : (
            results.map((r, i) => {
              const Icon = ICONS[r.category];
              return (
                <div
                  key={`${r.category}:${r.id}:${i}`}
                  role="option"
                  aria-selected={highlight === i}
                  className={cn("flex cursor-pointer items-center gap-2 px-3 py-1.5", highlight === i && "bg-muted")}
                  onPointerEnter={() => setHighlight(i)}
                  onMouseDown={(e) => e.preventDefault()}
                  onClick={() => open(r)}
                >
                  <span className={cn("flex h-6 w-6 shrink-0 items-center justify-center rounded", ACCENTS[r.category])}>
                    <Icon aria-hidden="true" className="h-3.5 w-3.5" />
                  </span>
                  <span className="min-w-0 flex-1">
                    <span className="block truncate font-medium">{r.name}</span>
                    {r.subtitle !== "" && <span className="block truncate text-muted-foreground">{r.subtitle}</span>}
                  </span>
                  <span className="shrink-0 text-muted-foreground">{t(CHOICE_LABEL_KEYS[r.category])}</span>
                </div>
              );
            })
          )}
        </div>
      )}
      <Suspense fallback={null}>
        {opened?.kind === "project" && <ProjectDetailModal open onClose={() => setOpened(null)} project={opened.project} />}
        {opened?.kind === "client" && <ClientDetailModal client={opened.client} onClose={() => setOpened(null)} />}
        {opened?.kind === "task" && (
          <WorkItemDialog open onClose={() => setOpened(null)} type="task" task={opened.task} readOnly={opened.readOnly} />
        )}
      </Suspense>
      <PeopleDetailDialogs opened={person} onChange={setPerson} />
    </div>
  );
}
