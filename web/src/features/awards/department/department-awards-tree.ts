// The organization as departments, their teams and the teams' members, each
// member with the points and count of their awards and the rank those
// points reach; departments and members ordered by points. Built afresh
// from the lists on every render. Pure.
import { entityId, idText } from "../../../api/records/identity";
import { listOf } from "../../../api/records/list-reply";
import type { AwardView } from "../../../domains/awards/award-view";
import { rankForPoints, type RankStanding } from "../../../domains/awards/rarity/employee-ranks";

type NamedRecord = { _id?: unknown; id?: unknown; name?: unknown };
type TreeEmployee = NamedRecord & { team_id?: unknown };
type TreeTeam = NamedRecord & { department_id?: unknown };

export type AwardMember = { id: string; name: string; points: number; awardCount: number; rank: RankStanding; awards: AwardView[] };
export type AwardTeam = { id: string; name: string; employees: AwardMember[] };
export type AwardDepartment = { id: string; name: string; totalPoints: number; totalAwards: number; teams: AwardTeam[] };

const nameOf = (record: NamedRecord) => (typeof record.name === "string" ? record.name : "");

// Array sort is stable: ties keep the lists' own order.
const byPointsDesc = <T>(points: (item: T) => number) => (a: T, b: T) => points(b) - points(a);

export function buildDepartmentAwardsTree(awards: readonly AwardView[], employees: unknown, teams: unknown, departments: unknown): AwardDepartment[] {
  const byRecipient = new Map<string, AwardView[]>();
  for (const award of awards) {
    const list = byRecipient.get(award.recipient_id);
    if (list) list.push(award);
    else byRecipient.set(award.recipient_id, [award]);
  }
  const people = listOf<TreeEmployee>(employees);
  const teamList = listOf<TreeTeam>(teams);

  const member = (employee: TreeEmployee): AwardMember => {
    const id = entityId(employee);
    const own = byRecipient.get(id) ?? [];
    const points = own.reduce((sum, award) => sum + award.reward_points, 0);
    return { id, name: nameOf(employee), points, awardCount: own.length, rank: rankForPoints(points), awards: own };
  };

  const tree: AwardDepartment[] = [];
  for (const department of listOf<NamedRecord>(departments)) {
    const departmentId = entityId(department);
    const deptTeams: AwardTeam[] = [];
    for (const team of teamList) {
      if (departmentId === "" || idText(team.department_id) !== departmentId) continue;
      const teamId = entityId(team);
      const members = people.filter((e) => teamId !== "" && idText(e.team_id) === teamId).map(member);
      if (members.length === 0) continue;
      deptTeams.push({ id: teamId, name: nameOf(team), employees: members.sort(byPointsDesc((m) => m.points)) });
    }
    if (deptTeams.length === 0) continue;
    const all = deptTeams.flatMap((team) => team.employees);
    tree.push({
      id: departmentId,
      name: nameOf(department),
      totalPoints: all.reduce((sum, m) => sum + m.points, 0),
      totalAwards: all.reduce((sum, m) => sum + m.awardCount, 0),
      teams: deptTeams,
    });
  }
  return tree.sort(byPointsDesc((d) => d.totalPoints));
}

// Bar widths in per cent: against the largest total (at least 1), never
// under 5 so that a department with few points still shows a bar.
export function departmentBarPercent(total: number, top: number): number {
  return Math.max(5, (total / Math.max(1, top)) * 100);
}

export function barTop(tree: readonly AwardDepartment[]): number {
  return Math.max(1, ...tree.map((d) => d.totalPoints));
}
