// One department of the goals overview: a header that opens and closes it,
// and its teams with a row per member.
import { Check, ChevronRight, Users, Zap } from "lucide-react";
import { useTranslation } from "react-i18next";

import { progressColorClasses } from "../../../domains/goals/goal-helpers/goal-styles";
import { InitialsAvatar } from "../../../domains/goals/goal-helpers/initials-avatar";
import type { GoalView } from "../../../domains/goals/goal-view";
import { cn } from "../../../lib/cn";
import { FoldingCard } from "../../../ui/blocks/folding-card";
import { focusRing } from "../../../ui/design/recipes";
import type { OrgDepartment, OrgMember } from "./org-goals-tree";

type OnEmployeeClick = (id: string, name: string) => void;

function MemberRow({ member, onEmployeeClick }: { member: OrgMember<GoalView>; onEmployeeClick: OnEmployeeClick }) {
  const { t } = useTranslation("goals");
  return (
    <button
      type="button"
      className={cn(focusRing, "flex w-full items-center gap-3 px-4 py-2.5 text-left transition-colors hover:bg-muted/60")}
      onClick={() => onEmployeeClick(member.id, member.name)}
    >
      <InitialsAvatar name={member.name} size="sm" />
      <span className="min-w-0 flex-1 truncate text-sm font-medium text-foreground">{member.name}</span>
      {member.activeCount > 0 ? (
        <span className="inline-flex items-center gap-1 rounded-full bg-dusty/15 px-2 py-0.5 text-xs text-dusty">
          <Zap aria-hidden="true" className="h-3 w-3" />
          {t("orgGoals.activeCount", "{{count}} active", { count: member.activeCount })}
        </span>
      ) : null}
      {member.completedCount > 0 ? (
        <span className="inline-flex items-center gap-1 rounded-full bg-sage/15 px-2 py-0.5 text-xs text-sage">
          <Check aria-hidden="true" className="h-3 w-3" />
          {member.completedCount}
        </span>
      ) : null}
      <span className="flex w-24 shrink-0 flex-col items-end text-xs">
        <span className="text-muted-foreground">{t("orgGoals.goalsCount", "{{count}} goals", { count: member.goalCount })}</span>
        {member.goalCount > 0 ? (
          <span className={cn("font-mono font-semibold", progressColorClasses(member.avgProgress).text)}>
            {member.avgProgress}
            {t("orgGoals.percentAvg", "% avg")}
          </span>
        ) : null}
      </span>
      <ChevronRight aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
    </button>
  );
}

export type OrgDepartmentCardProps = {
  department: OrgDepartment<GoalView>;
  open: boolean;
  onToggle: () => void;
  onEmployeeClick: OnEmployeeClick;
};

export function OrgDepartmentCard({ department, open, onToggle, onEmployeeClick }: OrgDepartmentCardProps) {
  const { t } = useTranslation("goals");
  const members = department.teams.reduce((sum, team) => sum + team.employees.length, 0);
  return (
    <FoldingCard
      open={open}
      onToggle={onToggle}
      header={
        <>
          <span className="min-w-0 flex-1">
            <span className="block truncate font-semibold text-foreground">{department.name}</span>
            <span className="block text-xs text-muted-foreground">
              {t("orgGoals.teamsCount", "{{count}} teams", { count: department.teams.length })} ·{" "}
              {t("orgGoals.membersCount", "{{count}} members", { count: members })}
            </span>
          </span>
          <span className="flex shrink-0 items-center gap-3 text-xs">
            <span className="text-muted-foreground">{t("orgGoals.goalsCount", "{{count}} goals", { count: department.totalGoals })}</span>
            {department.activeGoals > 0 ? (
              <span className="inline-flex items-center gap-1 text-dusty">
                <Zap aria-hidden="true" className="h-3 w-3" />
                {t("orgGoals.activeCount", "{{count}} active", { count: department.activeGoals })}
              </span>
            ) : null}
          </span>
        </>
      }
    >
      {department.teams.map((team) => (
        <div key={team.id}>
          <div className="flex items-center gap-2 bg-muted/50 px-4 py-1.5 text-xs font-semibold uppercase tracking-wide text-muted-foreground">
            <Users aria-hidden="true" className="h-3.5 w-3.5" />
            {team.name}
          </div>
          <ul className="divide-y divide-border">
            {team.employees.map((member) => (
              <li key={member.id}>
                <MemberRow member={member} onEmployeeClick={onEmployeeClick} />
              </li>
            ))}
          </ul>
        </div>
      ))}
    </FoldingCard>
  );
}
