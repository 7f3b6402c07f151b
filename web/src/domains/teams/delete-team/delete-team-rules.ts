// The delete team dialog apart from its screen: the team's members, the
// people of other teams who report to one of them and so need a new
// supervisor, the default supervisor each gets, and the deletion written as
// a plan (every reporting line first, the team last). Pure.
import type { RequestPlan } from "../../../lib/request-plan";
import type { ApprovalFiling } from "../team-dialog/team-dialog-rules";
import { idOf, isActive, type StructurePerson } from "../structure/structure-records";

/** The choice that makes a reporter top-level. */
export const NO_SUPERVISOR = "__none__";

export type Reassignments = Readonly<Record<string, string>>;

export type DeleteImpact<P> = {
  members: P[];
  reporters: P[];
  groups: { member: P; reporters: P[] }[];
  supervisors: P[];
};

export function deleteImpact<P extends StructurePerson>(teamId: string, employees: readonly P[]): DeleteImpact<P> {
  const active = employees.filter(isActive);
  const members = active.filter((e) => e.team_id === teamId);
  const memberIds = new Set(members.map(idOf));
  const reporters = active.filter((e) => !memberIds.has(idOf(e)) && Boolean(e.reports_to) && memberIds.has(e.reports_to ?? ""));
  const groups: { member: P; reporters: P[] }[] = [];
  for (const reporter of reporters) {
    let group = groups.find((g) => idOf(g.member) === reporter.reports_to);
    if (!group) {
      group = { member: members.find((m) => idOf(m) === reporter.reports_to)!, reporters: [] };
      groups.push(group);
    }
    group.reporters.push(reporter);
  }
  return { members, reporters, groups, supervisors: active.filter((e) => !memberIds.has(idOf(e))) };
}

/**
 * The default new supervisor of someone who reports into the team: up the
 * reporting line from the member they report to, the first active person
 * outside the team. An inactive supervisor is passed over (no picker offers
 * one); a line that ends, leaves the known people or loops (back to the
 * reporter too) gives top level.
 */
export function nearestOutsideSupervisor(reporter: StructurePerson, memberIds: ReadonlySet<string>, employees: readonly StructurePerson[]): string {
  const byId = new Map(employees.map((e) => [idOf(e), e]));
  // The reporter counts as visited: a line that comes back to them is a loop,
  // and no one is made their own supervisor.
  const seen = new Set<string>([idOf(reporter)]);
  let at = reporter.reports_to ?? "";
  while (at && !seen.has(at)) {
    seen.add(at);
    const person = byId.get(at);
    if (!person) return NO_SUPERVISOR;
    if (!memberIds.has(at) && isActive(person)) return at;
    at = person.reports_to ?? "";
  }
  return NO_SUPERVISOR;
}

/**
 * The choices after the people given changed: a reporter's own choice stays
 * while it is still offered; only reporters without one (new, or whose
 * choice left) get their default again, so a refetch never undoes a pick.
 */
export function settleReassignments(current: Reassignments, impact: DeleteImpact<StructurePerson>, employees: readonly StructurePerson[]): Record<string, string> {
  const memberIds = new Set(impact.members.map(idOf));
  const offered = new Set(impact.supervisors.map(idOf));
  const next: Record<string, string> = {};
  for (const reporter of impact.reporters) {
    const id = idOf(reporter);
    const kept = current[id];
    next[id] = kept && (kept === NO_SUPERVISOR || (offered.has(kept) && kept !== id)) ? kept : nearestOutsideSupervisor(reporter, memberIds, employees);
  }
  return next;
}

export function chosenCount(reporters: readonly StructurePerson[], choices: Reassignments): number {
  return reporters.filter((r) => Boolean(choices[idOf(r)])).length;
}

const supervisorOf = (choice: string | undefined): string | null => (!choice || choice === NO_SUPERVISOR ? null : choice);

export function reassignmentList(reporters: readonly StructurePerson[], choices: Reassignments) {
  return reporters.map((r) => ({ employee_id: idOf(r), reports_to: supervisorOf(choices[idOf(r)]) }));
}

/** Every reporting line, one after the other, then the team; a retry resumes at the failed one. */
export function deleteTeamPlan(teamId: string, reporters: readonly StructurePerson[], choices: Reassignments): RequestPlan {
  return [
    ...reassignmentList(reporters, choices).map((line) => ({
      name: `reassign:${line.employee_id}`,
      request: () => ({ method: "PATCH" as const, path: `/employees/${line.employee_id}`, body: { reports_to: line.reports_to } }),
    })),
    { name: "remove", request: () => ({ method: "DELETE" as const, path: `/teams/${teamId}` }) },
  ];
}

/** The approval request: the deletion with the reporting lines it needs, so that approving it repairs them too. */
export function deleteTeamApproval(team: { id: string; name?: string }, reporters: readonly StructurePerson[], choices: Reassignments): ApprovalFiling {
  return { entityId: team.id, payload: { team_name: team.name ?? "", reassignments: reassignmentList(reporters, choices) }, target: `DELETE /teams/${team.id}` };
}

export const displayName = (person: StructurePerson | undefined, unknown: string): string => person?.name || person?.email || unknown;
