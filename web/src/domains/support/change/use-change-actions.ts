// The lifecycle of the change detail as side-panel buttons: which show for
// the displayed status (changeActions), the inline panel each may open, and
// the save each makes. At most one panel is open; another record closes it.
import { CalendarCheck, CheckCircle2, Play, RotateCcw, Shield, ShieldCheck, Siren, UserPlus, XCircle, AlertTriangle, Undo2, Ban } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { LifecycleAction } from "../detail/lifecycle-action-bar";
import { useRecordState } from "../detail/use-kept-values";
import type { CompleteInput } from "./change-panels";
import { completeBody, decisionBody, reassignBody, startBody } from "./change-lifecycle";
import type { ShownChange } from "./change-sections";
import { changeActions, missingChecklist, type ChangeAction } from "./change-vocabulary";

export type ChangePanel = "approve" | "reject" | "complete" | "reassign" | "checklist" | null;

type Save = (body: Record<string, unknown>, shown?: Partial<ShownChange>) => Promise<boolean>;
type Person = { id?: unknown; _id?: unknown; name?: unknown; team_id?: unknown };

export type ChangeActionsInput = {
  cr: ShownChange;
  save: Save;
  me: { id: string; name: string } | null;
  hasOpenRoom: boolean;
  creatingRoom: boolean;
  onWarRoom: () => void;
  employees: readonly Person[];
  teams: readonly Person[];
};

const nowIso = () => new Date().toISOString();

export function useChangeActions({ cr, save, me, hasOpenRoom, creatingRoom, onWarRoom, employees, teams }: ChangeActionsInput) {
  const { t } = useTranslation("support");
  const [panel, setPanel] = useRecordState<ChangePanel>(cr.id, null);
  const missing = missingChecklist(cr);
  const move = (body: Record<string, unknown>) => {
    setPanel(null);
    void save(body, body as Partial<ShownChange>);
  };
  const person = me ?? { id: "", name: "" };

  const handlers = {
    approve: (comments: string) => move(decisionBody("approved", person, comments, nowIso())),
    reject: (reason: string) => move(decisionBody("rejected", person, reason, nowIso())),
    complete: ({ code, hours, notes }: CompleteInput) => move(completeBody(code, notes, hours, nowIso())),
    reassign: (employeeId: string) => move(reassignBody(employeeId, employees, teams)),
  };

  const button: Record<ChangeAction, () => LifecycleAction> = {
    warRoom: () => ({ key: "warRoom", label: hasOpenRoom ? t("goToWarRoomBtn") : t("openWarRoomBtn"), icon: Siren, onClick: onWarRoom, disabled: creatingRoom, tone: "primary" }),
    approve: () => ({ key: "approve", label: t("approveBtn"), icon: CheckCircle2, onClick: () => setPanel("approve"), tone: "success" }),
    reject: () => ({ key: "reject", label: t("rejectBtn"), icon: XCircle, onClick: () => setPanel("reject"), tone: "danger" }),
    submit: () => ({
      key: "submit",
      label: t("submitForApprovalBtn"),
      icon: missing.length > 0 ? AlertTriangle : Shield,
      trailing: missing.length > 0 ? String(missing.length) : undefined,
      onClick: () => (missing.length > 0 ? setPanel("checklist") : move({ status: "pending_approval" })),
    }),
    schedule: () => ({ key: "schedule", label: t("scheduleBtn"), icon: CalendarCheck, onClick: () => move({ status: "scheduled" }) }),
    start: () => ({ key: "start", label: t("startImplementationBtn"), icon: Play, onClick: () => move(startBody(cr.actual_start_date, nowIso())) }),
    complete: () => ({ key: "complete", label: t("completeBtn"), icon: ShieldCheck, onClick: () => setPanel("complete"), tone: "success" }),
    retry: () => ({ key: "retry", label: t("retryBtn"), icon: RotateCcw, onClick: () => move({ status: "in_progress", actual_end_date: null }) }),
    reopen: () => ({ key: "reopen", label: t("reopenBtn"), icon: Undo2, onClick: () => move({ status: "draft" }) }),
    reassign: () => ({ key: "reassign", label: t("reassignBtn"), icon: UserPlus, onClick: () => setPanel("reassign") }),
    cancel: () => ({ key: "cancel", label: t("cancelChangeBtn"), icon: Ban, onClick: () => move({ status: "cancelled" }), tone: "quiet" }),
  };

  const actions = changeActions(cr.status, hasOpenRoom).map((a) => button[a]());
  return { actions, panel, setPanel, missing, handlers };
}
