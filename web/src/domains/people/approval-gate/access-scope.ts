// Which employees and teams lie within the signed-in employee's reach:
// owners and executives reach everyone, a manager their department, a team
// leader their team, a team member only themselves; nobody reaches a more
// senior person. Pure functions plus the hook over the session.
import { useMemo } from "react";

import { entityId, idText } from "../../../api/records/identity";
import { useAuthStore } from "../../../stores/auth-store";
import type { AccessLevelNumber } from "./action-rules";
import { gateLevel, storedLevel } from "./approval-band";

export type ScopeViewer = {
  id?: unknown;
  access_level?: unknown;
  team_id?: unknown;
  department_id?: unknown;
} | null | undefined;

export type ScopedEmployee = { _id?: unknown; id?: unknown; access_level?: unknown; department_id?: unknown; team_id?: unknown };
export type ScopedTeam = { _id?: unknown; id?: unknown; manager_id?: unknown; department_id?: unknown };

export type AccessScope = {
  level: AccessLevelNumber;
  selfId: string;
  employeeInScope: (employee: ScopedEmployee | null | undefined) => boolean;
  teamInScope: (team: ScopedTeam | null | undefined) => boolean;
};

export function accessScopeOf(viewer: ScopeViewer): AccessScope {
  const level = gateLevel(viewer?.access_level);
  const selfId = idText(viewer?.id);
  const ownDept = idText(viewer?.department_id);
  const ownTeam = idText(viewer?.team_id);

  const employeeInScope = (employee: ScopedEmployee | null | undefined) => {
    const id = entityId(employee);
    if (!id) return false;
    if (selfId && id === selfId) return true;
    // A record without a level of its own is read as a team member.
    const theirs = storedLevel(employee?.access_level);
    if (theirs !== null && theirs < level) return false;
    if (level <= 2) return true;
    if (level === 3) return ownDept !== "" && idText(employee?.department_id) === ownDept;
    if (level === 4) return ownTeam !== "" && idText(employee?.team_id) === ownTeam;
    return false;
  };

  const teamInScope = (team: ScopedTeam | null | undefined) => {
    const id = entityId(team);
    if (!id) return false;
    if (selfId && idText(team?.manager_id) === selfId) return true;
    if (level <= 2) return true;
    if (level === 3) return ownDept !== "" && idText(team?.department_id) === ownDept;
    return ownTeam !== "" && id === ownTeam;
  };

  return { level, selfId, employeeInScope, teamInScope };
}

export function useAccessScope(): AccessScope {
  const employee = useAuthStore((s) => s.employee);
  return useMemo(() => accessScopeOf(employee), [employee]);
}
