// Whom the signed-in employee may give a goal to: executives anyone, a
// manager their department, a team leader their team, anyone else only
// themselves.
import { idText } from "../../../api/records/identity";

export const ACCESS_LEVEL_RANKS: Record<string, number> = {
  ceo: 1,
  cLevelExecutive: 2,
  mLevelExecutive: 3,
  teamLeader: 4,
  teamMember: 5,
};

export function accessLevelRank(level: unknown): number {
  if (level === null || level === undefined || level === "") return 5;
  const n = typeof level === "number" ? level : typeof level === "string" && /^\d+$/.test(level.trim()) ? Number(level) : NaN;
  if (Number.isInteger(n) && n >= 1 && n <= 5) return n;
  return typeof level === "string" ? (ACCESS_LEVEL_RANKS[level] ?? 5) : 5;
}

type Assignable = { _id?: unknown; id?: unknown; team_id?: unknown; department_id?: unknown; access_level?: unknown };

const idOf = (e: Assignable) => idText(e._id) || idText(e.id);

export function assignableEmployees<T extends Assignable>(employees: readonly T[], me: Assignable | null | undefined): T[] {
  if (!me) return [];
  const myId = idOf(me);
  const rank = accessLevelRank(me.access_level);
  if (rank <= 2) return [...employees];
  const dept = idText(me.department_id);
  const team = idText(me.team_id);
  if (rank === 3 && dept) return employees.filter((e) => idOf(e) === myId || idText(e.department_id) === dept);
  if (rank === 4 && team) return employees.filter((e) => idOf(e) === myId || idText(e.team_id) === team);
  return employees.filter((e) => idOf(e) === myId);
}
