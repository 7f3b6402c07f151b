// One department of the awards' department view: a header with its points
// bar that opens and closes it, and its teams with a row per member.
import { ChevronRight, Users } from "lucide-react";
import { memo } from "react";
import { useTranslation } from "react-i18next";

import { groupPoints } from "../../../domains/awards/rarity/group-points";
import { InitialsAvatar } from "../../../domains/goals/goal-helpers/initials-avatar";
import { cn } from "../../../lib/cn";
import { FoldingCard } from "../../../ui/blocks/folding-card";
import { focusRing } from "../../../ui/design/recipes";
import { PositionBadge } from "../position-badge";
import type { AwardDepartment, AwardMember } from "./department-awards-tree";

type OnEmployeeClick = (id: string, name: string) => void;

type MemberRowProps = { member: AwardMember; position: number; ptsUnit: string; awardCount: string; onEmployeeClick: OnEmployeeClick };

// A view of many members draws many rows: each is memoised and takes its
// unit text from the card.
const MemberRow = memo(function MemberRow({ member, position, ptsUnit, awardCount, onEmployeeClick }: MemberRowProps) {
  return (
    <button
      type="button"
      data-award-member={member.id}
      className={cn(focusRing, "flex w-full items-center gap-3 px-4 py-2.5 text-left transition-colors hover:bg-muted/60 focus-visible:ring-inset focus-visible:ring-offset-0")}
      onClick={() => onEmployeeClick(member.id, member.name)}
    >
      <PositionBadge position={position} fadedNumbers />
      <InitialsAvatar name={member.name} size="sm" />
      <span className="min-w-0 flex-1 truncate text-sm font-medium text-foreground">{member.name}</span>
      <span className="inline-flex shrink-0 items-center gap-1.5 rounded-full border border-border px-2 py-0.5 text-xs text-muted-foreground">
        <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ backgroundColor: member.rank.color }} />
        {member.rank.name}
      </span>
      <span className="flex w-20 shrink-0 flex-col items-end leading-tight">
        <span className="text-sm font-semibold text-amber tabular-nums">
          {groupPoints(member.points)} <span className="text-[10.5px] font-normal text-muted-foreground">{ptsUnit}</span>
        </span>
        <span className="text-[11px] text-muted-foreground">{awardCount}</span>
      </span>
      <ChevronRight aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
    </button>
  );
});

export type DepartmentAwardCardProps = {
  department: AwardDepartment;
  barPercent: number;
  open: boolean;
  onToggle: () => void;
  onEmployeeClick: OnEmployeeClick;
};

export const DepartmentAwardCard = memo(function DepartmentAwardCard({ department, barPercent, open, onToggle, onEmployeeClick }: DepartmentAwardCardProps) {
  const { t } = useTranslation("awards");
  const ptsUnit = t("ptsUnit", "pts");
  const teams = department.teams.length;
  const members = department.teams.reduce((sum, team) => sum + team.employees.length, 0);
  return (
    <FoldingCard
      data-award-department={department.id}
      open={open}
      onToggle={onToggle}
      header={
        <span className="min-w-0 flex-1">
          <span className="block truncate font-semibold text-foreground">{department.name}</span>
          <span className="block text-xs text-muted-foreground">
            {t("deptTeamsCount", { count: teams })} · {t("deptMembersCount", { count: members })}
          </span>
          <span className="mt-1.5 flex items-center gap-3 text-xs">
            <span className="h-1.5 w-full max-w-[200px] overflow-hidden rounded-full bg-muted">
              <span data-department-bar={barPercent} className="block h-full rounded-full bg-amber" style={{ width: `${barPercent}%` }} />
            </span>
            <span className="shrink-0 font-semibold text-amber tabular-nums">
              {groupPoints(department.totalPoints)} {t("ptsUnit", "pts")}
            </span>
            <span className="shrink-0 text-muted-foreground">{t("awardsCount", { count: department.totalAwards })}</span>
          </span>
        </span>
      }
    >
      {department.teams.map((team) => (
        <div key={team.id}>
          <div className="flex items-center gap-2 bg-muted/50 px-4 py-1.5 text-xs font-semibold text-muted-foreground">
            <Users aria-hidden="true" className="h-3.5 w-3.5" />
            <span className="min-w-0 flex-1 truncate [font-variant-caps:all-small-caps] tracking-wide">{team.name}</span>
            <span className="font-normal">{t("deptMembersCount", { count: team.employees.length })}</span>
          </div>
          <ul className="divide-y divide-border">
            {team.employees.map((member, at) => (
              // Rows out of view are not laid out: an organization of hundreds opens fully expanded.
              <li key={member.id} className="[contain-intrinsic-size:auto_53px] [content-visibility:auto]">
                <MemberRow
                  member={member}
                  position={at + 1}
                  ptsUnit={ptsUnit}
                  awardCount={t("awardsCount", { count: member.awardCount })}
                  onEmployeeClick={onEmployeeClick}
                />
              </li>
            ))}
          </ul>
        </div>
      ))}
    </FoldingCard>
  );
});
