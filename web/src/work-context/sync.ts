// One work-context run: gathers the user's work from the service, cuts it to
// the native side's sizes and pushes it with `update_work_context`; also
// re-anchors the trusted clock, caches today's shift windows and refreshes the
// timer bar's picker lists. Reads whose absence would push a wrong picture
// fail the run so the native side keeps its previous context. Runs may
// overlap; a generation number lets only the newest push. Single event loop.
import { create } from "zustand";

import { isApiError } from "../api/api-error";
import { apiClient } from "../api/client";
import { listOf } from "../api/resources/rest-resource";
import { flattenShiftIds } from "../api/resources/time/shifts";
import { invoke } from "../native/bridge";
import { useAuthStore } from "../stores/auth-store";
import { env } from "../timer/environment";
import { writeShiftCache } from "../timer/shift-windows";
import { useTimerStore } from "../timer/timer-store";
import { addDaysToDate, dateInZone, tzOffsetMinutes } from "../timer/time-zone";
import { isClockAnchored, reanchorTrustedClock, trustedNow } from "../timer/trusted-clock";
import {
  buildProject,
  buildRules,
  buildSignals,
  buildSubtask,
  buildTask,
  byDueDate,
  capDeclaringFirst,
  isOpen,
  PROJECT_CAP,
  projectDeclares,
  SENIORITY_KEYS,
  SUBTASK_CAP,
  TASK_CAP,
  thresholdSecs,
  type PickerEntry,
  type Row,
} from "./build-context";

const CLOCK_LAG_LIMIT_MS = 10 * 60_000;

export type PickerLists = { tasks: PickerEntry[]; subtasks: PickerEntry[]; projectNames: Record<string, string> };

export const usePickerLists = create<PickerLists>(() => ({ tasks: [], subtasks: [], projectNames: {} }));

let generation = 0;

const idOf = (r: Row | undefined) => {
  const v = r?.id ?? r?._id;
  return v === undefined || v === null ? "" : String(v);
};

async function settled<T>(p: Promise<T>): Promise<{ ok: true; value: T } | { ok: false; error: unknown }> {
  try {
    return { ok: true, value: await p };
  } catch (error) {
    return { ok: false, error };
  }
}

const allPages = (path: string, params?: Record<string, string>) => apiClient.fetchAllPages<Row>(path, params);
const onePage = async (path: string, params?: Record<string, string>) => listOf<Row>(await apiClient.get<unknown>(path, params));

// Seniority labels come from the caller's translations (the `timer` namespace).
export type SeniorityLabel = (key: string) => string;

export async function syncWorkContext(seniorityLabel: SeniorityLabel): Promise<boolean> {
  try {
    const employee = useAuthStore.getState().employee;
    if (!employee?.id) return false;
    try {
      const now = await apiClient.get<{ unix_ms?: unknown }>("/time/now");
      reanchorTrustedClock(now?.unix_ms);
    } catch {
      const lag = env.wallNow() - trustedNow();
      if (isClockAnchored() && lag > CLOCK_LAG_LIMIT_MS) {
        env.warn(
          `[WorkContext] trusted clock lags the machine clock by ${Math.round(lag / 1000)}s and re-anchoring failed — deferring sync (its date would be pre-sleep)`,
        );
        return false;
      }
    }
    const mine = ++generation;
    let me: Row | null = null;
    try {
      me = (await apiClient.get<Row>("/employees/me")) ?? null;
    } catch {
      me = null;
    }
    const zone = employee.timezone;
    const today = dateInZone(trustedNow(), zone);
    const [projects, tasks, subtasks, departments, teams, templates, milestones, incidents, shifts, rules, settings, signals] =
      await Promise.all([
        settled(allPages("/projects")),
        settled(allPages("/tasks")),
        settled(allPages("/subtasks", { assignee_id: employee.id })),
        settled(allPages("/departments")),
        settled(allPages("/teams")),
        settled(allPages("/shift-templates")),
        settled(allPages("/milestones")),
        settled(onePage("/incidents", { assigned_to_id: employee.id, status: "open" })),
        settled(onePage("/assigned-shifts", { employeeId: employee.id, date_from: today, date_to: addDaysToDate(today, 1), limit: "100" })),
        settled(onePage("/classification-rules", { active: "true" })),
        settled(apiClient.get<Row | null>("/company-settings/mine")),
        settled(onePage("/attribution-signals")),
      ]);
    if (!projects.ok || !tasks.ok) {
      env.warn("[WorkContext] projects/tasks fetch failed — the native side keeps its previous context");
      return false;
    }
    let subtaskRows: Row[] = [];
    if (subtasks.ok) subtaskRows = subtasks.value;
    else if (isApiError(subtasks.error) && subtasks.error.status >= 400 && subtasks.error.status < 500) {
      env.warn("[WorkContext] /subtasks rejected deterministically — pushing a tasks-only corpus");
    } else {
      env.warn("[WorkContext] subtasks fetch failed:", subtasks.error);
      return false;
    }

    const builtProjects = projects.value.map(buildProject).filter((p) => p !== null);
    const cappedProjects = capDeclaringFirst(builtProjects, PROJECT_CAP, projectDeclares);
    if (builtProjects.length > PROJECT_CAP) {
      env.warn(
        `[WorkContext] project corpus capped at ${PROJECT_CAP} of ${builtProjects.length} — dropped ${builtProjects.length - PROJECT_CAP} project(s), of which ${cappedProjects.declaringDropped} carry declared domains/apps/keywords (declaring projects are kept first; anything dropped can never match)`,
      );
    }
    const milestoneNames = new Map<string, string>();
    for (const m of milestones.ok ? milestones.value : []) if (typeof m.title === "string") milestoneNames.set(idOf(m), m.title);

    const ownOpen = tasks.value.filter((t) => String(t.assignee_id ?? "") === employee.id && isOpen(t)).sort(byDueDate);
    const builtTasks = ownOpen.map((t) => buildTask(t, milestoneNames)).filter((t) => t !== null);
    const cappedTasks = capDeclaringFirst(builtTasks, TASK_CAP, (t) => (t.attribution_keywords?.length ?? 0) > 0);
    if (builtTasks.length > TASK_CAP) {
      env.warn(
        `[WorkContext] task corpus capped at ${TASK_CAP} of ${builtTasks.length} — dropped ${builtTasks.length - TASK_CAP} task(s), of which ${cappedTasks.declaringDropped} carry declared keywords (declaring tasks are kept first; anything dropped can never match)`,
      );
    }
    const allTasks = new Map(tasks.value.map((t) => [idOf(t), t]));
    let orphans = 0;
    const builtSubtasks = [];
    for (const s of subtaskRows.filter(isOpen).sort(byDueDate)) {
      const parent = allTasks.get(String(s.task_id ?? s.parent_task_id ?? ""));
      if (!parent) {
        orphans++;
        continue;
      }
      const built = buildSubtask(s, parent, milestoneNames);
      if (built) builtSubtasks.push({ built, parentTitle: String(parent.title ?? "") });
    }
    const keptSubtasks = builtSubtasks.slice(0, SUBTASK_CAP);
    if (orphans > 0) env.warn(`[WorkContext] skipped ${orphans} subtask(s) whose parent task is not in the fetched tasks list`);

    const projectNames: Record<string, string> = {};
    for (const p of cappedProjects.kept) projectNames[p.id] = p.name;
    usePickerLists.setState({
      projectNames,
      tasks: cappedTasks.kept.map((t) => ({
        id: t.id, title: t.title, projectId: t.project_id ?? "", projectName: projectNames[t.project_id ?? ""] ?? "", entityType: "task", parentTitle: "",
      })),
      subtasks: keptSubtasks.map(({ built, parentTitle }) => ({
        id: built.id, title: built.title, projectId: built.project_id ?? "", projectName: projectNames[built.project_id ?? ""] ?? "", entityType: "subtask", parentTitle,
      })),
    });

    const todays = await todaysWindows(shifts, templates, today);
    if (todays === null) {
      env.warn("[WorkContext] shift fetch failed — the native side keeps its previous shift context");
      return false;
    }
    if (mine !== generation) {
      env.log("[WorkContext] superseded by a newer sync — dropping this push");
      return true;
    }
    writeShiftCache(employee.id, today, todays, trustedNow());

    const dept = (departments.ok ? departments.value : []).find((d) => idOf(d) === String(employee.department_id ?? "\u0000"));
    const team = (teams.ok ? teams.value : []).find((t) => idOf(t) === String(employee.team_id ?? "\u0000"));
    const level = String(employee.access_level ?? "");
    const company = settings.ok && settings.value && typeof settings.value === "object" ? settings.value : {};
    const timer = useTimerStore.getState();
    const context: Record<string, unknown> = {
      employee_role: typeof me?.job_title === "string" ? me.job_title : "",
      department: typeof dept?.name === "string" ? dept.name : "",
      team: typeof team?.name === "string" ? team.name : "",
      seniority: SENIORITY_KEYS[level] ? seniorityLabel(SENIORITY_KEYS[level]!) : level,
      shift_hours: todays[0] ?? "",
      employee_tz_offset_minutes: zone ? tzOffsetMinutes(zone, trustedNow()) : null,
      track_all_day: false,
      projects: cappedProjects.kept,
      tasks: [...cappedTasks.kept, ...keptSubtasks.map((s) => s.built)],
      active_incidents: (incidents.ok ? incidents.value : []).slice(0, 3).map((i) => `${String(i.title ?? "")} [${String(i.priority ?? "")}]`),
      tenant_rules: buildRules(rules.ok ? rules.value : []),
      attribution_enabled: timer.attributionEnabled,
      ml_enabled: timer.trackingMode === "auto",
    };
    const idle = thresholdSecs(company.idle_threshold_minutes);
    const brk = thresholdSecs(company.break_threshold_minutes);
    if (idle !== undefined) context.idle_threshold_secs = idle;
    if (brk !== undefined) context.break_threshold_secs = brk;
    if (signals.ok) context.attribution_signals = buildSignals(signals.value);
    await invoke("update_work_context", { context });
    return true;
  } catch (error) {
    env.warn("[WorkContext] Failed to sync:", error);
    return false;
  }
}

type Read = { ok: true; value: Row[] } | { ok: false; error: unknown };

// Today's windows as "start-end" texts, or null when they cannot be known.
async function todaysWindows(shifts: Read, templates: Read, today: string): Promise<string[] | null> {
  if (!shifts.ok) return null;
  const out: string[] = [];
  for (const raw of shifts.value) {
    const shift = flattenShiftIds(raw);
    if (typeof shift.date !== "string" || !shift.date.startsWith(today)) continue;
    let start = typeof shift.startTime === "string" ? shift.startTime : undefined;
    let end = typeof shift.endTime === "string" ? shift.endTime : undefined;
    if (start === undefined || end === undefined) {
      if (!templates.ok) return null;
      const t = templates.value.find((x) => idOf(x) === String(shift.templateId ?? "") || String(x.id ?? "") === String(shift.templateId ?? ""));
      start ??= (t?.startTime ?? t?.start_time) as string | undefined;
      end ??= (t?.endTime ?? t?.end_time) as string | undefined;
    }
    if (typeof start === "string" && typeof end === "string") out.push(`${start.trim()}-${end.trim()}`);
  }
  return out;
}
