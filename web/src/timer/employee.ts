// The signed-in employee as the timer engine needs it: id, team and time
// zone, read from the session at each use so that a zone change applies to
// the next credit. Single event loop.
import { useAuthStore } from "../stores/auth-store";
import { trustedNow } from "./trusted-clock";
import { dateInZone } from "./time-zone";

export type TimerEmployee = { id: string; teamId: string | null; timezone: string | null };

export function timerEmployee(): TimerEmployee | null {
  const e = useAuthStore.getState().employee;
  if (!e?.id) return null;
  return { id: e.id, teamId: e.team_id ?? null, timezone: e.timezone ?? null };
}

export function employeeZone(): string | null {
  return timerEmployee()?.timezone ?? null;
}

export function todayInEmployeeZone(): string {
  return dateInZone(trustedNow(), employeeZone());
}
