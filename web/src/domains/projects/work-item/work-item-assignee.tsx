// Who a task or subtask is assigned to: the card with its hover details and
// the "Change Assignee" picker, which for a project budgeted by resource
// first asks for the resource role and then offers the people assigned to
// the project in that role.
import { useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { ProjectAssignment } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import { buttonSecondary } from "../../../ui/design/recipes";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { EmployeePicker } from "../../people/selects/employee-picker";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../people/selects/org-records";
import { Select } from "../../../ui/selects/select";
import { initialsOf, type RoleLine } from "./work-item-figures";

export type EmployeeDetails = {
  name?: string;
  job_title?: string;
  email?: string;
  department?: string;
  team?: string;
  role?: string;
};

export const HOVER_ABOVE_MIN_PX = 240;

export function AssigneeDetails({ details, assignedRole }: { details: EmployeeDetails; assignedRole?: string }) {
  const { t } = useTranslation("tasks");
  const lines: [string, string | undefined][] = [
    [t("workItem.email"), details.email],
    [t("workItem.dept"), details.department],
    [t("workItem.team"), details.team],
    [t("workItem.role"), details.role],
    [t("workItem.assignedRole"), assignedRole],
  ];
  return (
    <div className="space-y-1 text-xs">
      <div className="font-semibold text-foreground">{details.name}</div>
      {details.job_title ? <div className="text-muted-foreground">{details.job_title}</div> : null}
      {lines
        .filter(([, value]) => value)
        .map(([label, value]) => (
          <div key={label}>
            <span className="text-muted-foreground">{label}: </span>
            {value}
          </div>
        ))}
    </div>
  );
}

// Above the card when there is room for the details there, else below.
export function useHoverPlacement() {
  const ref = useRef<HTMLSpanElement | null>(null);
  const [placement, setPlacement] = useState<"top" | "bottom">("top");
  const measure = () => {
    const top = ref.current?.getBoundingClientRect().top ?? 0;
    setPlacement(top > HOVER_ABOVE_MIN_PX ? "top" : "bottom");
  };
  return { ref, placement, measure };
}

export type WorkItemAssigneeProps = {
  editable: boolean;
  assigneeId: string;
  assigneeName: string;
  resourceRole: string;
  roleLines: readonly RoleLine[];
  phased: boolean;
  phaseName?: string;
  employees: readonly OrgEmployee[];
  departments: readonly OrgDepartment[];
  teams: readonly OrgTeam[];
  roles: readonly OrgRole[];
  assignments: readonly ProjectAssignment[];
  getEmployeeDetails?: (id: string) => EmployeeDetails | undefined;
  onSave: (change: { assigneeId: string; assigneeName: string; resourceRole: string }) => Promise<unknown>;
};

export function WorkItemAssignee(props: WorkItemAssigneeProps) {
  const { t } = useTranslation("tasks");
  const { editable, assigneeId, assigneeName, resourceRole, roleLines, employees, assignments } = props;
  const [picking, setPicking] = useState(false);
  const [saving, setSaving] = useState(false);
  const [role, setRole] = useState(resourceRole);
  const hover = useHoverPlacement();
  const byResource = roleLines.length > 0;

  const inRole = useMemo(() => {
    if (!byResource) return null;
    const ids = new Set(
      assignments
        .filter((a) => (a.resource_role ?? a.role_name) === role)
        .filter((a) => !props.phased || (a.metadata?.phase_name ?? "") === (props.phaseName ?? ""))
        .map((a) => String(a.employee_id ?? "")),
    );
    return employees.filter((e) => ids.has(entityId(e)));
  }, [byResource, assignments, role, props.phased, props.phaseName, employees]);

  const projectMembers = useMemo(() => new Set(assignments.map((a) => String(a.employee_id ?? ""))), [assignments]);
  const details = assigneeId ? props.getEmployeeDetails?.(assigneeId) : undefined;

  const choose = async (id: string) => {
    if (saving) return;
    const employee = employees.find((e) => entityId(e) === id);
    setSaving(true);
    try {
      await props.onSave({ assigneeId: id, assigneeName: employee?.name ?? "", resourceRole: byResource ? role : "" });
    } finally {
      setSaving(false);
      setPicking(false);
    }
  };

  const pickerState = !byResource
    ? { placeholder: t("workItem.searchPeople"), disabled: false }
    : !role
      ? { placeholder: t("workItem.selectRoleFirst"), disabled: true }
      : (inRole ?? []).length === 0
        ? { placeholder: `${t("workItem.noMembersInRole")}${role}`, disabled: true }
        : { placeholder: t("workItem.searchPeople"), disabled: false };

  return (
    <div className="space-y-2">
      {assigneeId || assigneeName ? (
        <Tooltip
          variant="rich"
          placement={hover.placement}
          content={<AssigneeDetails details={{ name: assigneeName, ...details }} assignedRole={resourceRole || undefined} />}
        >
          <span ref={hover.ref} onMouseEnter={hover.measure} className="inline-flex items-center gap-2 rounded-md border border-border px-2 py-1">
            <span className="flex h-7 w-7 items-center justify-center rounded-full bg-primary/15 text-xs font-semibold text-primary">
              {initialsOf(assigneeName, "")}
            </span>
            <span className="text-sm text-foreground">{assigneeName}</span>
            {resourceRole ? <span className="text-xs text-muted-foreground">{resourceRole}</span> : null}
          </span>
        </Tooltip>
      ) : (
        <span className="text-sm text-muted-foreground">{t("workItem.unassigned")}</span>
      )}
      {editable && !picking ? (
        <button
          type="button"
          className={cn(buttonSecondary, "ml-2 h-8 px-3 text-xs")}
          onClick={() => {
            setRole(resourceRole);
            setPicking(true);
          }}
        >
          {t("workItem.changeAssignee")}
        </button>
      ) : null}
      {editable && picking ? (
        <div className="space-y-2" aria-busy={saving}>
          {byResource ? (
            <Select
              value={role}
              onChange={setRole}
              placeholder={t("workItem.selectRole")}
              disabled={saving}
              options={roleLines.map((line) => ({
                value: line.role,
                label: t("workItem.roleBudgeted", { role: line.role, hours: line.estimatedHours }),
              }))}
            />
          ) : null}
          <EmployeePicker
            employees={inRole ?? employees}
            departments={props.departments}
            teams={props.teams}
            roles={props.roles}
            value={assigneeId}
            onChange={(id) => void choose(id)}
            placeholder={pickerState.placeholder}
            disabled={pickerState.disabled || saving}
            priorityIds={byResource ? undefined : projectMembers}
            noneOption={{ label: t("workItem.unassigned"), value: "" }}
          />
          <button type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} disabled={saving} onClick={() => setPicking(false)}>
            {t("workItem.cancel")}
          </button>
        </div>
      ) : null}
    </div>
  );
}
