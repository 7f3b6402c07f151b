// The three action panels above the detail's tab content: assign, escalate
// and resolve. Each gathers its fields and hands them to the modal, which
// saves; only one is open at a time.
import { X } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonPrimary, buttonSecondary, card, iconButton } from "../../../ui/design/recipes";
import { FIELD_LABEL_CLASS } from "../../../ui/sections/section-widgets";
import { Select } from "../../../ui/selects/select";
import { EmployeePicker } from "../../people/selects/employee-picker";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../people/selects/org-records";
import { RESOLUTION_CODES } from "../incident-vocabulary";

const textArea = "min-h-[72px] w-full rounded-md border border-input bg-background px-3 py-2 text-sm outline-none focus:ring-2 focus:ring-primary/50";

// Each panel ends in Cancel and its own action.
type PanelAction = { label: string; onConfirm: () => void; disabled?: boolean; className?: string };

function PanelFrame({ title, onClose, children, action }: { title: string; onClose: () => void; children: ReactNode; action: PanelAction }) {
  const { t } = useTranslation("common");
  return (
    <section aria-label={title} className={cn(card, "flex flex-col gap-3 p-4")}>
      <div className="flex items-center justify-between gap-2">
        <h3 className="text-sm font-semibold">{title}</h3>
        <button type="button" className={cn(iconButton, "h-7 w-7")} aria-label={t("close")} onClick={onClose}>
          <X aria-hidden="true" className="h-3.5 w-3.5" />
        </button>
      </div>
      {children}
      <div className="flex justify-end gap-2">
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("cancel")}
        </button>
        <button type="button" className={action.className ?? buttonPrimary} disabled={action.disabled} onClick={action.onConfirm}>
          {action.label}
        </button>
      </div>
    </section>
  );
}

type OrgLists = { employees: readonly OrgEmployee[]; departments: readonly OrgDepartment[]; teams: readonly OrgTeam[]; roles: readonly OrgRole[] };

export type AssignPanelProps = OrgLists & { startId: string; meId: string | null; onAssign: (employeeId: string) => void; onClose: () => void };

export function AssignIncidentPanel({ startId, meId, onAssign, onClose, ...lists }: AssignPanelProps) {
  const { t } = useTranslation(["support", "common"]);
  const [picked, setPicked] = useState(startId);
  return (
    <PanelFrame
      title={t("assignIncidentTitle")}
      onClose={onClose}
      action={{ label: t("assignBtn"), onConfirm: () => onAssign(picked) }}
    >
      {meId ? (
        <button type="button" className="self-start text-xs font-medium text-primary hover:underline" onClick={() => setPicked(meId)}>
          {t("assignToMe")}
        </button>
      ) : null}
      <EmployeePicker {...lists} value={picked} onChange={setPicked} placeholder={t("searchEmployeesPlaceholder")} />
    </PanelFrame>
  );
}

export type EscalatePanelProps = OrgLists & { level: number; onEscalate: (targetId: string, reason: string) => void; onClose: () => void };

export function EscalateIncidentPanel({ level, onEscalate, onClose, employees, ...lists }: EscalatePanelProps) {
  const { t } = useTranslation(["support", "common"]);
  const [target, setTarget] = useState("");
  const [reason, setReason] = useState("");
  const people = employees.filter((e) => e.kind !== "ai");
  return (
    <PanelFrame
      title={t("escalateIncidentTitle")}
      onClose={onClose}
      action={{ label: t("escalateBtn"), onConfirm: () => onEscalate(target, reason), disabled: !target || reason.trim() === "", className: cn(buttonPrimary, "bg-terracotta hover:bg-terracotta/90") }}
    >
      <p className="text-sm text-muted-foreground">
        {t("currentLevelLabel")} {level} {t("escalatingToLevel")} {level + 1}
      </p>
      <EmployeePicker {...lists} employees={people} value={target} onChange={setTarget} label={t("escalateToLabel")} />
      <label className="flex flex-col">
        <span className={FIELD_LABEL_CLASS}>{t("reasonLabel", { defaultValue: "Reason" })}</span>
        <textarea className={textArea} value={reason} onChange={(e) => setReason(e.target.value)} placeholder={t("whyDoesThisNeedToBeEscalatedPlaceholder")} />
      </label>
    </PanelFrame>
  );
}

export type ResolvePanelProps = { onResolve: (code: string, notes: string, rootCause: string) => void; onClose: () => void };

export function ResolveIncidentPanel({ onResolve, onClose }: ResolvePanelProps) {
  const { t } = useTranslation(["support", "common"]);
  const [code, setCode] = useState("solved");
  const [notes, setNotes] = useState("");
  const [rootCause, setRootCause] = useState("");
  return (
    <PanelFrame
      title={t("resolveIncidentTitle")}
      onClose={onClose}
      action={{ label: t("resolveBtn"), onConfirm: () => onResolve(code, notes, rootCause), disabled: notes.trim() === "" }}
    >
      <div>
        <span className={FIELD_LABEL_CLASS}>{t("resolutionCodeLabel")}</span>
        <Select
          aria-label={t("resolutionCodeLabel")}
          value={code}
          onChange={setCode}
          options={RESOLUTION_CODES.map((c) => ({ value: c.value, label: t(c.labelKey), dotColor: c.color }))}
        />
      </div>
      <label className="flex flex-col">
        <span className={FIELD_LABEL_CLASS}>{t("resolutionNotesLabel")}</span>
        <textarea className={textArea} value={notes} onChange={(e) => setNotes(e.target.value)} placeholder={t("describeHowResolvedPlaceholder")} />
      </label>
      <label className="flex flex-col">
        <span className={FIELD_LABEL_CLASS}>{t("rootCauseLabel")}</span>
        <textarea className={textArea} value={rootCause} onChange={(e) => setRootCause(e.target.value)} placeholder={t("rootCauseOptionalPlaceholder")} />
      </label>
    </PanelFrame>
  );
}
