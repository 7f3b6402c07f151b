// The team page's diagnostic trace: what the activity summary answered and
// what the page made of it, posted to the service's flow log, but only while
// the user has diagnostic recording switched on: the trace carries every
// member's hours, which are not sent anywhere otherwise.
import { useEffect, useState } from "react";

import { postDebugFlow } from "../../../api/resources/debug-flow";
import { invoke } from "../../../native/bridge";
import type { TeamMemberActivity } from "./member-activity";

// Whether the user has diagnostic recording switched on (off until the
// native side says otherwise).
export function useDiagnosticsOn(): boolean {
  const [on, setOn] = useState(false);
  useEffect(() => {
    let live = true;
    invoke<unknown>("session_diagnostics_enabled")
      .then((value) => {
        if (live) setOn(value === true);
      })
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, []);
  return on;
}

export function traceFields(teamId: string, reply: unknown, rows: readonly TeamMemberActivity[]) {
  return {
    teamId,
    raw_teamActivity_SECONDS: reply,
    computed_members_HOURS: rows.map((r) => ({
      name: r.employee_name,
      total_h: r.total_hours,
      prod_h: r.productive_hours,
      idle_h: r.idle_hours,
      ot_h: r.overtime_hours,
    })),
    computed_team_total_h: rows.reduce((sum, r) => sum + r.total_hours, 0),
  };
}

export function useTeamFlowTrace(teamId: string, reply: unknown, rows: readonly TeamMemberActivity[]): void {
  const on = useDiagnosticsOn();
  useEffect(() => {
    if (on && teamId) postDebugFlow("team", traceFields(teamId, reply, rows));
  }, [on, teamId, reply, rows]);
}
