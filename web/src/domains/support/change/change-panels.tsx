// The inline panels of the change detail that stand above the open tab:
// approve, reject, complete, reassign and the submit checklist.
import { AlertTriangle, Check, X } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonPrimary, buttonSecondary, field, iconButton } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import { EmployeePicker } from "../../people/selects/employee-picker";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../people/selects/org-records";
import { elapsedHoursSince, formatImplementationElapsed } from "./change-format";
import { OnBehalfOfClientWarning } from "./change-widgets";
import { COMPLETION_CODES, SUBMIT_CHECKLIST, type ChecklistField } from "./change-vocabulary";

function Panel({ title, onClose, children, tone = "plain", name }: { title: string; onClose: () => void; children: ReactNode; tone?: "plain" | "amber"; name: string }) {
  const { t } = useTranslation("support");
  return (
    <section aria-label={title} data-panel={name} className={cn("flex flex-col gap-3 rounded-md border p-4", tone === "amber" ? "border-amber-500/50 bg-amber-500/10" : "border-border bg-card")}>
      <header className="flex items-center justify-between gap-2">
        <h3 className="flex items-center gap-2 text-sm font-semibold">
          {tone === "amber" ? <AlertTriangle aria-hidden="true" className="h-4 w-4 text-amber-600" /> : null}
          {title}
        </h3>
        <button type="button" className={cn(iconButton, "h-7 w-7")} aria-label={t("closePanel")} title={t("closePanel")} onClick={onClose}>
          <X aria-hidden="true" className="h-3.5 w-3.5" />
        </button>
      </header>
      {children}
    </section>
  );
}

function Footer({ onClose, children }: { onClose: () => void; children: ReactNode }) {
  const { t } = useTranslation("common");
  return (
    <div className="flex justify-end gap-2">
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("cancel")}
      </button>
      {children}
    </div>
  );
}

const area = cn(field, "h-auto min-h-[72px] py-2");

export function ApproveChangePanel({ onApprove, onClose, clientName }: { onApprove: (comments: string) => void; onClose: () => void; clientName: string }) {
  const { t } = useTranslation("support");
  const [comments, setComments] = useState("");
  return (
    <Panel name="approve" title={t("approveChangeRequestTitle")} onClose={onClose}>
      <OnBehalfOfClientWarning clientName={clientName} />
      <label className="flex flex-col gap-1 text-xs font-medium">
        {t("commentsOptionalLabel")}
        <textarea className={area} value={comments} placeholder={t("addApprovalCommentsPlaceholder")} onChange={(e) => setComments(e.target.value)} />
      </label>
      <Footer onClose={onClose}>
        <button type="button" className={cn(buttonPrimary, "gap-1.5 bg-sage hover:bg-sage/90")} onClick={() => onApprove(comments)}>
          <Check aria-hidden="true" className="h-4 w-4" />
          {t("approveBtn")}
        </button>
      </Footer>
    </Panel>
  );
}

export function RejectChangePanel({ onReject, onClose, clientName }: { onReject: (reason: string) => void; onClose: () => void; clientName: string }) {
  const { t } = useTranslation("support");
  const [reason, setReason] = useState("");
  return (
    <Panel name="reject" title={t("rejectChangeRequestTitle")} onClose={onClose}>
      <OnBehalfOfClientWarning clientName={clientName} />
      <label className="flex flex-col gap-1 text-xs font-medium">
        {t("reasonForRejectionLabel")}
        <textarea className={area} value={reason} placeholder={t("rejectionReasonPlaceholder")} onChange={(e) => setReason(e.target.value)} />
      </label>
      <Footer onClose={onClose}>
        <button type="button" className={cn(buttonPrimary, "gap-1.5 bg-terracotta hover:bg-terracotta/90")} disabled={reason.trim() === ""} onClick={() => onReject(reason)}>
          <X aria-hidden="true" className="h-4 w-4" />
          {t("rejectBtn")}
        </button>
      </Footer>
    </Panel>
  );
}

export type CompleteInput = { code: string; hours: string; notes: string };

export function CompleteChangePanel({ onComplete, onClose, actualStartIso }: { onComplete: (input: CompleteInput) => void; onClose: () => void; actualStartIso: string | null }) {
  const { t } = useTranslation("support");
  const [opened] = useState(() => Date.now());
  const elapsed = elapsedHoursSince(actualStartIso, opened);
  const [code, setCode] = useState("successful");
  const [hours, setHours] = useState(elapsed === null ? "" : String(elapsed));
  const [notes, setNotes] = useState("");
  return (
    <Panel name="complete" title={t("completeChangeRequestTitle")} onClose={onClose}>
      <label className="flex flex-col gap-1 text-xs font-medium">
        {t("completionCodeLabel")}
        <Select aria-label={t("completionCodeLabel")} value={code} options={COMPLETION_CODES.map((c) => ({ value: c.value, label: t(c.labelKey), dotColor: c.color }))} onChange={setCode} />
      </label>
      <label className="flex flex-col gap-1 text-xs font-medium" htmlFor="cr-complete-hours">
        {t("completeActualHoursLabel")}
        <input id="cr-complete-hours" type="number" min={0} step={0.25} inputMode="decimal" placeholder="0" className={field} value={hours} onChange={(e) => setHours(e.target.value)} />
        <span className="text-[11px] font-normal text-muted-foreground">
          {elapsed === null ? t("completeHoursManualHint") : t("completeHoursAutoHint", { elapsed: formatImplementationElapsed(elapsed * 3600000) })}
        </span>
      </label>
      <label className="flex flex-col gap-1 text-xs font-medium">
        {t("implementationNotesLabel")}
        <textarea className={area} value={notes} placeholder={t("implementationNotesPlaceholder")} onChange={(e) => setNotes(e.target.value)} />
      </label>
      <Footer onClose={onClose}>
        <button type="button" className={cn(buttonPrimary, "bg-sage hover:bg-sage/90")} disabled={notes.trim() === ""} onClick={() => onComplete({ code, hours, notes })}>
          {t("completeBtn")}
        </button>
      </Footer>
    </Panel>
  );
}

export type ReassignChangePanelProps = {
  implementerId: string;
  employees: readonly OrgEmployee[];
  departments: readonly OrgDepartment[];
  teams: readonly OrgTeam[];
  roles: readonly OrgRole[];
  currentEmployee: { id: string } | null;
  onReassign: (employeeId: string) => void;
  onClose: () => void;
};

export function ReassignChangePanel({ implementerId, employees, departments, teams, roles, currentEmployee, onReassign, onClose }: ReassignChangePanelProps) {
  const { t } = useTranslation("support");
  const [chosen, setChosen] = useState(implementerId);
  return (
    <Panel name="reassign" title={t("reassignLabel")} onClose={onClose}>
      {currentEmployee ? (
        <button type="button" className={cn(buttonSecondary, "h-7 self-start px-2 text-xs")} onClick={() => setChosen(currentEmployee.id)}>
          {t("assignToMeBtn")}
        </button>
      ) : null}
      <EmployeePicker employees={employees} departments={departments} teams={teams} roles={roles} value={chosen} onChange={setChosen} placeholder={t("searchEmployeesPlaceholder")} />
      <Footer onClose={onClose}>
        <button type="button" className={buttonPrimary} onClick={() => onReassign(chosen)}>
          {t("reassignBtn")}
        </button>
      </Footer>
    </Panel>
  );
}

export function SubmitChecklistPanel({ missing, onClose }: { missing: readonly ChecklistField[]; onClose: () => void }) {
  const { t } = useTranslation("support");
  if (missing.length === 0) return null;
  return (
    <Panel name="checklist" tone="amber" title={t("submitChecklistTitle")} onClose={onClose}>
      <p className="text-sm">{t("submitChecklistDesc")}</p>
      <ul className="list-disc pl-5 text-sm">
        {SUBMIT_CHECKLIST.filter((item) => missing.includes(item.field)).map((item) => (
          <li key={item.field}>{t(item.labelKey)}</li>
        ))}
      </ul>
      <div className="flex justify-end">
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("submitChecklistGotIt")}
        </button>
      </div>
    </Panel>
  );
}
