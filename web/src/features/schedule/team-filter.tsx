// The team filter of the "All Teams" tab: a button showing the chosen team
// over its department, opening a searchable list of departments and teams.
import { ChevronDown, Search } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../ui/design/recipes";
import { useDismissLayer } from "../../ui/layers/use-popup-layer";
import { cn } from "../../lib/cn";
import type { DepartmentGroup } from "./entries";

export function filterTeamGroups(groups: readonly DepartmentGroup[], search: string): DepartmentGroup[] {
  const q = search.trim().toLowerCase();
  if (!q) return [...groups];
  return groups
    .map((g) => (g.name.toLowerCase().includes(q) ? g : { ...g, teams: g.teams.filter((team) => team.name.toLowerCase().includes(q)) }))
    .filter((g) => g.teams.length > 0);
}

export function TeamFilter({ groups, value, onChange }: { groups: readonly DepartmentGroup[]; value: string; onChange: (id: string) => void }) {
  const { t } = useTranslation("schedule");
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const buttonRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  const close = () => {
    setOpen(false);
    setSearch("");
  };
  useDismissLayer(open, [buttonRef, panelRef], close);
  const allLabel = t("allTeams");
  const chosen = groups.flatMap((g) => g.teams.map((team) => ({ team, group: g }))).find((x) => x.team.id === value);
  const shown = filterTeamGroups(groups, search);
  const showAll = !search.trim() || allLabel.toLowerCase().includes(search.trim().toLowerCase());
  const pick = (id: string) => {
    onChange(id);
    close();
  };
  return (
    <div className="relative self-start" data-tour="schedule-team-filter">
      <button ref={buttonRef} type="button" className={cn(buttonSecondary, "h-auto w-[260px] max-w-full min-w-[180px] justify-between py-1.5 text-left")} aria-expanded={open} onClick={() => (open ? close() : setOpen(true))}>
        <span className="min-w-0">
          <span className="block truncate text-sm">{chosen ? chosen.team.name : allLabel}</span>
          {chosen ? <span className="block truncate text-xs text-muted-foreground">{chosen.group.name}</span> : null}
        </span>
        <ChevronDown aria-hidden="true" className="h-4 w-4 shrink-0" />
      </button>
      {open ? (
        <div ref={panelRef} className="absolute top-full right-0 z-50 mt-1 flex max-h-[440px] min-w-[260px] flex-col overflow-hidden rounded-md border border-border bg-card shadow-lg">
          <label className="flex items-center gap-2 border-b border-border px-3 py-2">
            <Search aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
            <input autoFocus value={search} onChange={(e) => setSearch(e.target.value)} placeholder={t("teamSearchPlaceholder")} className="min-w-0 flex-1 bg-transparent text-sm outline-none" />
          </label>
          <div className="overflow-y-auto py-1">
            {showAll ? (
              <button type="button" className={cn("block w-full px-3 py-1.5 text-left text-sm hover:bg-muted", value === "all" && "font-medium text-primary")} onClick={() => pick("all")}>
                {allLabel}
              </button>
            ) : null}
            {shown.map((g) => (
              <div key={g.id}>
                <div className="flex items-center gap-2 px-3 pt-2 pb-1 text-xs text-muted-foreground">
                  <span className="flex h-5 w-5 items-center justify-center rounded bg-muted font-medium">{g.name.charAt(0).toUpperCase()}</span>
                  <span className="flex-1 truncate font-medium">{g.name}</span>
                  <span>{g.teams.length}</span>
                </div>
                {g.teams.map((team) => (
                  <button key={team.id} type="button" className={cn("block w-full py-1.5 pr-3 pl-10 text-left text-sm hover:bg-muted", value === team.id && "font-medium text-primary")} onClick={() => pick(team.id)}>
                    {team.name}
                  </button>
                ))}
              </div>
            ))}
            {!showAll && shown.length === 0 ? <p className="px-3 py-3 text-sm text-muted-foreground">{t("teamNoResults")}</p> : null}
          </div>
        </div>
      ) : null}
    </div>
  );
}
