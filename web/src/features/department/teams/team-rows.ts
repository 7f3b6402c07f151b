// What the department's teams table shows of each team: the member count,
// the active members whose presence it sums up, the manager's name and the
// team's hours of the period added up for its productivity bar. Pure.
import { entityId, idText } from "../../../api/records/identity";
import type { Employee, Team } from "../../../api/records/people";
import { productivityPercentage, type TeamMemberActivity } from "../../../domains/people/team-figures/member-activity";
import { hourTotals, isActiveMember } from "../../../domains/people/team-figures/performance-figures";

// The team fields the table reads beyond the shared record.
export type ListedTeam = Team & {
  description?: string | null;
  is_active?: boolean;
  is_office?: boolean;
};

export type TeamRowFacts = {
  members: number;
  activeMembers: Employee[];
  managerName: string | null;
};

export function teamRowFacts(team: ListedTeam, members: readonly Employee[]): TeamRowFacts {
  const id = entityId(team);
  const own = members.filter((m) => idText(m.team_id) === id);
  const managerId = idText(team.manager_id);
  const manager = managerId ? members.find((m) => entityId(m) === managerId || idText(m.id) === managerId) : undefined;
  const counted = typeof team.member_count === "number" && Number.isFinite(team.member_count) ? team.member_count : 0;
  return {
    members: own.length > 0 ? own.length : counted,
    activeMembers: own.filter(isActiveMember),
    managerName: manager?.name || team.leader_name || null,
  };
}

// One row standing for the whole team, or none when nobody tracked time.
export function teamActivityTotal(rows: readonly TeamMemberActivity[] | undefined): TeamMemberActivity | null {
  const totals = hourTotals(rows ?? []);
  if (!(totals.total > 0)) return null;
  return {
    employee_id: "",
    employee_name: "",
    productive_hours: totals.productive,
    idle_hours: totals.idle,
    break_hours: totals.break,
    overtime_hours: totals.overtime,
    total_hours: totals.total,
    productivity_percentage: productivityPercentage(totals.productive + totals.overtime, totals.total),
  };
}
