// The schedule, details and description cards of the overview, each edited
// in place on its own and saved as a change of the project.
import { format, isValid, parseISO } from "date-fns";
import { Fragment, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { field } from "../../../ui/design/recipes";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../../domains/people/selects/org-records";
import { EmployeePicker } from "../../../domains/people/selects/employee-picker";
import { Select } from "../../../ui/selects/select";
import { initialsOf } from "../../../domains/projects/work-item/work-item-figures";
import { translateSystemLabel } from "../../../api/records/system-labels";
import type { useApprovalGate } from "../../../domains/people/approval-gate/use-approval-gate";
import { dateLocale } from "../../../lib/date-locale";
import { toast } from "../../../ui/toast/toast-store";
import { OverviewCard } from "./overview-card";
import { patchAndTell, type ProjectPatch } from "./patch-and-tell";
import { detailsChange, detailsDraftOf, scheduleProblem, tagsOf, toDateInputValue, type DayFigures, type DetailsDraft } from "./overview-figures";

export type OverviewProject = Project & { description?: string; tags?: unknown; created_at?: string; activity_log?: unknown };

export function formatProjectDate(value: unknown): string {
  if (typeof value !== "string" || value.trim() === "") return "—";
  const date = parseISO(value);
  return isValid(date) ? format(date, "MMM d, yyyy", { locale: dateLocale() }) : "—";
}

type CardBase = { project: OverviewProject; readOnly: boolean; busy: boolean; patch: ProjectPatch };

export function ScheduleCard({ project, readOnly, busy, patch, days }: CardBase & { days: DayFigures }) {
  const { t } = useTranslation(["projects", "common"]);
  const [editing, setEditing] = useState(false);
  const [start, setStart] = useState("");
  const [end, setEnd] = useState("");
  const filled = Math.min(100, days.elapsedPct);

  const save = async () => {
    if (scheduleProblem(start, end)) {
      toast.error(t("endBeforeStartError"));
      return;
    }
    if (await patchAndTell(patch, { start_date: start, end_date: end }, t("scheduleUpdatedToast"), t("failedToUpdateScheduleToast"))) setEditing(false);
  };

  return (
    <OverviewCard
      title={t("scheduleTitle")}
      editing={editing}
      readOnly={readOnly}
      busy={busy}
      onEdit={() => {
        setStart(toDateInputValue(project.start_date));
        setEnd(toDateInputValue(project.end_date));
        setEditing(true);
      }}
      onCancel={() => setEditing(false)}
      onSave={() => void save()}
    >
      {editing ? (
        <div className="grid grid-cols-1 gap-3 @sm/page:grid-cols-2">
          <label className="text-sm">
            <span className="mb-1 block font-medium text-foreground">{t("startDateLabel")}</span>
            <input type="date" className={field} value={start} onChange={(e) => setStart(e.target.value)} />
          </label>
          <label className="text-sm">
            <span className="mb-1 block font-medium text-foreground">{t("endDateLabel")}</span>
            <input type="date" className={field} value={end} onChange={(e) => setEnd(e.target.value)} />
          </label>
        </div>
      ) : (
        <div className="flex flex-col gap-3">
          <div className="relative h-2 rounded-full bg-muted" role="progressbar" aria-valuenow={filled} aria-valuemin={0} aria-valuemax={100}>
            <div className="h-full rounded-full bg-dusty" style={{ width: `${filled}%` }} />
            {days.elapsed > 0 && days.left > 0 ? (
              <span
                data-testid="schedule-marker"
                aria-hidden="true"
                className="absolute top-1/2 h-3.5 w-3.5 -translate-x-1/2 -translate-y-1/2 rounded-full border-2 border-card bg-dusty shadow"
                style={{ left: `${filled}%` }}
              />
            ) : null}
          </div>
          <div className="flex justify-between text-xs text-muted-foreground tabular-nums">
            <span>{formatProjectDate(project.start_date)}</span>
            <span>{formatProjectDate(project.end_date)}</span>
          </div>
          <p className="rounded-md bg-dusty/10 px-3 py-2 text-sm text-foreground">
            <strong className="font-semibold tabular-nums">{days.left}</strong>
            {days.total > 0 ? ` ${t("ofWord")} ${days.total}` : ""} {t("daysRemainingText")} {formatProjectDate(project.end_date)}
          </p>
        </div>
      )}
    </OverviewCard>
  );
}

export type OrgLists = { employees: OrgEmployee[]; departments: OrgDepartment[]; teams: OrgTeam[]; roles: OrgRole[] };

type DetailsCardProps = CardBase & { org: OrgLists; gate: ReturnType<typeof useApprovalGate>; leadName: string };

export function DetailsCard({ project, readOnly, busy, patch, org, gate, leadName }: DetailsCardProps) {
  const { t } = useTranslation(["projects", "common"]);
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState<DetailsDraft>(() => detailsDraftOf(project));
  const lead = org.employees.find((e) => entityId(e) === String(project.manager_id ?? ""));
  const tags = tagsOf(project);

  const save = async () => {
    const change = detailsChange(project, draft);
    const body = { ...change.body };
    if (change.lead.changed) {
      if (gate.requiresApproval) {
        const id = entityId(project);
        const sent = await gate.requestApproval(id, { manager_id: change.lead.managerId }, `PATCH /projects/${id}`);
        if (!sent) return;
      } else {
        body.manager_id = change.lead.managerId;
      }
    }
    if (Object.keys(body).length > 0 && !(await patchAndTell(patch, body, t("detailsUpdatedToast"), t("failedToUpdateDetailsToast")))) return;
    setEditing(false);
  };

  const typeOptions = [
    { value: "", label: t("common:none") },
    { value: "simple", label: t("typeSimple") },
    { value: "resource", label: t("typeResource") },
    { value: "phased", label: t("typePhased") },
  ];
  const categoryOptions = [
    { value: "client", label: t("typeClient") },
    { value: "proposal", label: t("typeProposal") },
    { value: "internal", label: t("typeInternal") },
  ];

  const budgetType = project.budget_structure_type;
  const items: Array<[string, ReactNode]> = [];
  if (project.client_name) items.push([t("clientText"), project.client_name]);
  // The host's name for the lead stands in while the employees are not loaded.
  const shownLead = lead ?? (leadName ? { name: leadName } : undefined);
  if (shownLead) items.push([t("leadLabel"), <LeadName key="lead" lead={shownLead} org={org} />]);
  if (budgetType) {
    const label = translateSystemLabel(budgetType, "budgetType");
    items.push([t("typeLabel"), label === budgetType ? budgetType.replace(/_/g, " ") : label]);
  }
  if (project.project_type) items.push([t("categoryLabel"), translateSystemLabel(project.project_type, "projectType")]);
  if (project.created_at) items.push([t("createdLabel"), formatProjectDate(project.created_at)]);

  return (
    <OverviewCard
      title={t("detailsTitle")}
      editing={editing}
      readOnly={readOnly}
      busy={busy || gate.isPending}
      onEdit={() => {
        setDraft(detailsDraftOf(project));
        setEditing(true);
      }}
      onCancel={() => setEditing(false)}
      onSave={() => void save()}
    >
      {editing ? (
        <div className="flex flex-col gap-3">
          <EmployeePicker
            employees={org.employees}
            departments={org.departments}
            teams={org.teams}
            roles={org.roles}
            value={draft.manager_id}
            onChange={(id) => setDraft((d) => ({ ...d, manager_id: id }))}
            label={t("leadLabel")}
            placeholder={t("selectLeadPlaceholder")}
          />
          <label className="text-sm">
            <span className="mb-1 block font-medium text-foreground">{t("typeLabel")}</span>
            <Select
              aria-label={t("typeLabel")}
              value={draft.budget_structure_type}
              options={typeOptions}
              onChange={(value) => setDraft((d) => ({ ...d, budget_structure_type: value }))}
            />
          </label>
          <label className="text-sm">
            <span className="mb-1 block font-medium text-foreground">{t("categoryLabel")}</span>
            <Select
              aria-label={t("categoryLabel")}
              value={draft.project_type}
              options={categoryOptions}
              onChange={(value) => setDraft((d) => ({ ...d, project_type: value }))}
            />
          </label>
        </div>
      ) : (
        <div className="flex flex-col gap-3">
          <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-2 text-sm">
            {items.map(([label, value]) => (
              <Fragment key={label}>
                <dt className="text-muted-foreground">{label}</dt>
                <dd className="min-w-0 truncate text-foreground">{value}</dd>
              </Fragment>
            ))}
          </dl>
          {tags.length > 0 ? (
            <div>
              <p className="mb-1 text-xs text-muted-foreground">{t("tagsLabel")}</p>
              <div className="flex flex-wrap gap-1.5">
                {tags.map((tag) => (
                  <span key={tag} className="rounded-full bg-muted px-2 py-0.5 text-xs text-foreground">
                    #{tag}
                  </span>
                ))}
              </div>
            </div>
          ) : null}
        </div>
      )}
    </OverviewCard>
  );
}

function LeadName({ lead, org }: { lead: OrgEmployee; org: OrgLists }) {
  const { t } = useTranslation("projects");
  const name = lead.name ?? "";
  const extra = lead as OrgEmployee & { job_title?: string; position?: string; role_id?: string | null };
  const dept = org.departments.find((d) => entityId(d) === (lead.department_id ?? ""))?.name;
  const team = org.teams.find((tm) => entityId(tm) === (lead.team_id ?? ""))?.name;
  const role = org.roles.find((r) => entityId(r) === (extra.role_id ?? ""))?.name;
  const rows: Array<[string, string | undefined]> = [
    [t("tooltipEmail"), lead.email],
    [t("tooltipDept"), dept],
    [t("tooltipTeam"), team],
    [t("tooltipRole"), role],
  ];
  const content = (
    <div className="flex flex-col gap-1 text-xs">
      <div className="flex items-center gap-2">
        <Initials name={name} />
        <div>
          <p className="font-semibold">{name}</p>
          {extra.job_title || extra.position ? <p className="text-muted-foreground">{extra.job_title || extra.position}</p> : null}
        </div>
      </div>
      {rows
        .filter(([, value]) => value)
        .map(([label, value]) => (
          <p key={label}>
            <span className="text-muted-foreground">{label}: </span>
            {value}
          </p>
        ))}
    </div>
  );
  return (
    <Tooltip content={content} variant="rich">
      <span className="inline-flex items-center gap-1.5">
        <Initials name={name} />
        {name}
      </span>
    </Tooltip>
  );
}

export function Initials({ name }: { name: string }) {
  return (
    <span className="inline-flex h-6 w-6 shrink-0 items-center justify-center rounded-full bg-primary/15 text-[10px] font-semibold text-primary">
      {initialsOf(name)}
    </span>
  );
}

export function DescriptionCard({ project, readOnly, busy, patch }: CardBase) {
  const { t } = useTranslation(["projects", "common"]);
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState("");

  const save = async () => {
    if (await patchAndTell(patch, { description: draft }, t("descriptionUpdatedToast"), t("failedToUpdateDescriptionToast"))) setEditing(false);
  };

  return (
    <OverviewCard
      title={t("descriptionTitle")}
      editing={editing}
      readOnly={readOnly}
      busy={busy}
      onEdit={() => {
        setDraft(project.description ?? "");
        setEditing(true);
      }}
      onCancel={() => setEditing(false)}
      onSave={() => void save()}
    >
      {editing ? (
        <textarea
          rows={5}
          className={field}
          aria-label={t("descriptionTitle")}
          value={draft}
          placeholder={t("describeTheProjectPlaceholder")}
          onChange={(e) => setDraft(e.target.value)}
        />
      ) : project.description ? (
        <p className="text-sm whitespace-pre-line text-foreground">{project.description}</p>
      ) : (
        <p className="text-sm text-muted-foreground italic">{t("noDescriptionPlaceholder")}</p>
      )}
    </OverviewCard>
  );
}
