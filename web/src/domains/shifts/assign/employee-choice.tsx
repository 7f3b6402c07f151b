// The employees of an assignment: the card that adds or removes the user,
// and the offered teams' members with a search.
import { Check, UserPlus } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import type { RosterTeam } from "../page-records";
import { InitialsAvatar } from "../shift-widgets";

export type EmployeeChoiceProps = {
  teams: readonly RosterTeam[];
  chosen: readonly string[];
  onToggle: (id: string) => void;
  userId: string;
  userName: string;
  preselectedId?: string;
};

export function filterTeams(teams: readonly RosterTeam[], search: string): RosterTeam[] {
  const needle = search.trim().toLowerCase();
  if (!needle) return teams.filter((team) => team.members.length > 0);
  return teams.map((team) => ({ ...team, members: team.members.filter((m) => m.name.toLowerCase().includes(needle)) })).filter((team) => team.members.length > 0);
}

const scrollTo = (list: HTMLElement | null, id: string) =>
  list?.querySelector(`[data-member="${CSS.escape(id)}"]`)?.scrollIntoView?.({ behavior: "smooth", block: "center" });

export function EmployeeChoice({ teams, chosen, onToggle, userId, userName, preselectedId }: EmployeeChoiceProps) {
  const { t } = useTranslation("shifts");
  const [search, setSearch] = useState("");
  const list = useRef<HTMLDivElement | null>(null);
  const shown = filterTeams(teams, search);
  const mine = chosen.includes(userId);

  useEffect(() => {
    if (!preselectedId) return;
    const timer = setTimeout(() => scrollTo(list.current, preselectedId), 100);
    return () => clearTimeout(timer);
  }, [preselectedId]);

  const toggleMe = () => {
    onToggle(userId);
    if (mine) return;
    setSearch("");
    setTimeout(() => scrollTo(list.current, userId), 50);
  };

  return (
    <div className="flex flex-col gap-2">
      <button type="button" data-testid="quick-assign" onClick={toggleMe} className={cn("flex items-center gap-3 rounded-md border px-3 py-2 text-left", mine ? "border-primary bg-primary/10" : "border-dashed border-border hover:bg-muted")}>
        {mine ? <Check aria-hidden="true" className="h-4 w-4 text-primary" /> : <UserPlus aria-hidden="true" className="h-4 w-4 text-muted-foreground" />}
        <span className="min-w-0">
          <span className="block text-sm font-medium">{mine ? t("assignedToMe") : t("quickAssignToMe")}</span>
          <span className="block truncate text-xs text-muted-foreground">{mine ? t("includedClickToRemove", { name: userName }) : t("addToSelection", { name: userName })}</span>
        </span>
      </button>
      <span className="text-sm font-medium text-foreground">{t("employeesSelected", { count: chosen.length })}</span>
      <input type="search" className={field} value={search} placeholder={t("employeeSearchPlaceholder")} aria-label={t("employeeSearchPlaceholder")} onChange={(e) => setSearch(e.target.value)} />
      <div ref={list} className="max-h-56 overflow-y-auto rounded-md border border-border">
        {shown.length === 0 ? (
          <p className="px-3 py-4 text-center text-sm text-muted-foreground">{t("employeeNoResults")}</p>
        ) : (
          shown.map((team) => (
            <div key={team.id}>
              <div className="sticky top-0 z-10 bg-muted px-3 py-1 text-xs font-semibold text-muted-foreground">{team.name}</div>
              {team.members.map((member) => (
                <label key={member.id} data-member={member.id} className={cn("flex cursor-pointer items-center gap-2 px-3 py-1.5 text-sm hover:bg-muted", member.id === preselectedId && "bg-primary/5")}>
                  <input type="checkbox" checked={chosen.includes(member.id)} onChange={() => onToggle(member.id)} />
                  <InitialsAvatar name={member.name} size="sm" />
                  <span className="truncate">{member.name}</span>
                </label>
              ))}
            </div>
          ))
        )}
      </div>
    </div>
  );
}
