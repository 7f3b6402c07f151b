// What the create and edit department dialogs send, apart from the dialogs:
// the bodies, the approval payloads and the create as a plan of requests.
// Creating with a new head takes several requests that each need an id the
// one before produced (the department's, its Executive team's, the new
// person's), so they run in order and a retry after a failure runs only the
// steps still missing, never making a second department. The head is set
// one step after the other (the Executive team's manager, the department's
// head, the person's head flag), never in parallel. Pure.
import { entityId } from "../../../api/records/identity";
import { createBody, type TeamMemberCreateValues } from "../../people/add-member/add-member-rules";
import { runPlan, type PlanClient, type PlanOutcome, type PlanProgress, type RequestPlan } from "../../../lib/request-plan";

export const HEAD_MODES = ["select", "create", "ai", "skip"] as const;
export type HeadMode = (typeof HEAD_MODES)[number];

export type DepartmentValues = { name: string; description: string; color_code: string; head_id: string };

export type DepartmentDetails = { id: string; name?: string | null; description?: string | null; color_code?: string | null };

const seg = encodeURIComponent;

const present = (key: "description" | "color_code", value: string) => (value.trim() === "" ? {} : { [key]: value });

export function createDepartmentBody(values: DepartmentValues, mode: HeadMode) {
  return {
    name: values.name.trim(),
    ...present("description", values.description),
    ...present("color_code", values.color_code),
    ...(mode === "select" && values.head_id !== "" ? { head_id: values.head_id } : {}),
  };
}

// An emptied description goes as "" so the service clears it; left out it
// could never be removed.
export function editDepartmentBody(values: Pick<DepartmentValues, "name" | "description" | "color_code">) {
  return { name: values.name.trim(), description: values.description.trim() === "" ? "" : values.description, ...present("color_code", values.color_code) };
}

export function editFormValues(department: DepartmentDetails, firstColour: string) {
  return { name: department.name ?? "", description: department.description ?? "", color_code: department.color_code || firstColour };
}

// Band `request`: the whole change in one request, the new head included, so
// an approver sees and the service can run all of it.
export function createApprovalPayload(values: DepartmentValues, mode: HeadMode, existingReportsTo: string, newHead: TeamMemberCreateValues) {
  return {
    ...values,
    head_mode: mode,
    ...(existingReportsTo !== "" && mode === "select" ? { existing_reports_to: existingReportsTo } : {}),
    ...(mode === "create" ? { new_head: newHead } : {}),
  };
}

export const CREATE_TARGET = "POST /departments";
export const editTarget = (id: string) => `PATCH /departments/${seg(id)}`;

export type CreateStep = "department" | "headReportsTo" | "executiveTeam" | "newHead" | "teamManager" | "departmentHead" | "headFlag";

const idFrom = (reply: unknown): string | null => {
  const record = reply && typeof reply === "object" ? (reply as { id?: unknown; _id?: unknown }) : null;
  return record ? entityId(record) || null : null;
};

export type CreateInput = {
  mode: HeadMode;
  values: DepartmentValues;
  existingReportsTo: string;
  newHead: TeamMemberCreateValues;
  currency: string;
};

// The requests before the Executive team is known: the department, and in
// mode "select" the chosen head's supervisor.
export function departmentSteps(input: CreateInput): RequestPlan {
  const { mode, values, existingReportsTo } = input;
  return [
    {
      name: "department",
      request: () => ({ method: "POST", path: "/departments", body: createDepartmentBody(values, mode) }),
      produces: { id: "department", from: idFrom },
    },
    {
      name: "headReportsTo",
      when: () => mode === "select" && values.head_id !== "" && existingReportsTo !== "",
      request: () => ({ method: "PATCH", path: `/employees/${seg(values.head_id)}`, body: { reports_to: existingReportsTo } }),
    },
  ];
}

// The requests of mode "create" once the Executive team is known: the new
// person in that team, then, in order, the team's manager, the department's
// head and the person's head flag. A reply without the person's id leaves
// the department without head, as the service then decides.
export function newHeadSteps(input: CreateInput): RequestPlan {
  const hasHead = (ids: Record<string, string>) => Boolean(ids.head);
  return [
    {
      name: "newHead",
      request: (ids) => ({ method: "POST", path: `/teams/${seg(ids.executiveTeam ?? "")}/members`, body: createBody(input.newHead, input.currency) }),
      produces: { id: "head", from: idFrom, optional: true },
    },
    { name: "teamManager", when: hasHead, request: (ids) => ({ method: "PATCH", path: `/teams/${seg(ids.executiveTeam ?? "")}`, body: { manager_id: ids.head } }) },
    { name: "departmentHead", when: hasHead, request: (ids) => ({ method: "PATCH", path: `/departments/${seg(ids.department ?? "")}`, body: { head_id: ids.head } }) },
    { name: "headFlag", when: hasHead, request: (ids) => ({ method: "PATCH", path: `/employees/${seg(ids.head ?? "")}`, body: { is_department_head: true } }) },
  ];
}

export type CreateOutcome = (PlanOutcome & { ok: true; noExecutiveTeam: boolean }) | (PlanOutcome & { ok: false });

// Reads the new department's teams and answers its Executive team's id, or
// null when the service made none.
export type FindExecutiveTeam = (departmentId: string) => Promise<string | null>;

export async function runDepartmentCreate(input: CreateInput, client: PlanClient, findExecutiveTeam: FindExecutiveTeam, from?: PlanProgress): Promise<CreateOutcome> {
  const first = await runPlan(departmentSteps(input), client, from);
  if (!first.ok || input.mode !== "create") return first.ok ? { ...first, noExecutiveTeam: false } : first;
  let progress = first.progress;
  if (!progress.done.includes("executiveTeam")) {
    try {
      const team = await findExecutiveTeam(progress.ids.department ?? "");
      const ids = team ? { ...progress.ids, executiveTeam: team } : progress.ids;
      progress = { done: [...progress.done, "executiveTeam"], ids };
    } catch (error) {
      return { ok: false, failedStep: "executiveTeam", error, progress };
    }
  }
  if (!progress.ids.executiveTeam) return { ok: true, progress, noExecutiveTeam: true };
  const rest = await runPlan(newHeadSteps(input), client, progress);
  return rest.ok ? { ...rest, noExecutiveTeam: false } : rest;
}

type ExecutiveLike = { _id?: unknown; id?: unknown; is_executive_team?: boolean | null };

export function executiveTeamId(teams: readonly ExecutiveLike[]): string | null {
  const team = teams.find((t) => t.is_executive_team === true);
  return team ? entityId(team) || null : null;
}
