// The one set of actions on an AI employee that every list and chart of
// people offers: which items a row or card shows, what each does, and the
// placement dialogs they open (rendered once by the page through `dialogs`).
import { ArrowRightLeft, BarChart3, Bot, IdCard, LogOut, MessageSquare, ShieldCheck, UserMinus, UserRoundCog, type LucideIcon } from "lucide-react";
import { useMemo, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { useCreateAiThread } from "../../../api/resources/communication/chat";
import { idText } from "../../../api/records/identity";
import { useAuthStore } from "../../../stores/auth-store";
import type { RowAction } from "../../../ui/blocks/actions-menu";
import { toast } from "../../../ui/toast/toast-store";
import { usePermissions } from "../../people/permissions/use-permissions";
import { visibleAiEmployees } from "../../people/selects/org-hierarchy";
import type { OrgDepartment, OrgEmployee, OrgTeam } from "../../people/selects/org-records";
import { isAiExecutive } from "../placement/ai-units";
import { findById, idOf } from "../placement/placement-records";
import { aiActionFacts, aiActionRights, aiActionVisibility, AI_NODE_ACTIONS, type AiNodeAction } from "./ai-action-matrix";
import { AiChangeManagerDialog } from "./change-manager-dialog";
import { AiMoveTeamDialog } from "./move-team-dialog";
import { UnassignExecutiveConfirm } from "./unassign-executive-confirm";

// An AI employee as a list hands it over; only `id` is needed.
export type AiActionSubject = { id: string; name?: string; team_id?: string | null; reports_to?: string | null };

export type AiHireRequest = {
  teamId: string | null;
  departmentId: string | null;
  executiveTeam: { teamId: string; departmentId: string | null } | null;
};

export type UseAiEmployeeActionsArgs = {
  employees: readonly OrgEmployee[];
  teams: readonly OrgTeam[];
  departments: readonly OrgDepartment[];
  onDetails?: (ai: AiActionSubject) => void;
  onPerformance?: (ai: AiActionSubject) => void;
};

export type AiRowAction = RowAction & { id: AiNodeAction };

type OpenDialog = { kind: "move" | "manager" | "unassign"; ai: AiActionSubject } | null;

const ITEMS: Readonly<Record<AiNodeAction, { label: string; icon: LucideIcon }>> = {
  "emp-ai-open": { label: "aiOpenProfile", icon: Bot },
  "emp-personal-details": { label: "actionViewPersonalDetails", icon: IdCard },
  "emp-performance": { label: "actionViewPerformance", icon: BarChart3 },
  "emp-ai-manager": { label: "aiChangeManagerAction", icon: UserRoundCog },
  "emp-ai-role": { label: "actionChangeRole", icon: ShieldCheck },
  "emp-ai-move": { label: "aiMoveTeamAction", icon: ArrowRightLeft },
  "emp-ai-unassign": { label: "aiExecutiveUnassignAction", icon: UserMinus },
  "emp-ai-chat": { label: "aiChatAction", icon: MessageSquare },
  "emp-ai-offboard": { label: "aiDetailOffboard", icon: LogOut },
};

export function useAiEmployeeActions({ employees, teams, departments, onDetails, onPerformance }: UseAiEmployeeActionsArgs) {
  const { t } = useTranslation(["team", "common"]);
  const navigate = useNavigate();
  const checks = usePermissions();
  const userId = idText(useAuthStore((s) => s.employee?.id));
  const createThread = useCreateAiThread();
  const [dialog, setDialog] = useState<OpenDialog>(null);
  const [hireRequest, setHireRequest] = useState<AiHireRequest | null>(null);

  const rights = useMemo(() => aiActionRights(checks), [checks]);
  const reachable = useMemo(() => new Set(userId ? visibleAiEmployees(userId, employees).map(idOf) : []), [userId, employees]);

  // The list's record of the AI wins over what the caller handed over.
  const subjectOf = (ai: AiActionSubject): AiActionSubject => {
    const known = findById(employees, ai.id);
    return known ? { ...ai, name: known.name ?? ai.name, team_id: known.team_id ?? null, reports_to: known.reports_to ?? null } : ai;
  };

  const nodePermissions = (ai: Pick<AiActionSubject, "id">): Record<AiNodeAction, boolean> =>
    aiActionVisibility(rights, aiActionFacts(ai.id, employees, teams, departments, reachable));

  const openChat = (ai: AiActionSubject) => {
    if (createThread.isPending) return;
    createThread.mutate(ai.id, {
      onSuccess: (conversation) => {
        const id = idText(conversation?._id) || idText(conversation?.id);
        if (id) navigate(`/chat?c=${encodeURIComponent(id)}`);
      },
      onError: (error) => toast.error(error.message || t("common:somethingWentWrong")),
    });
  };

  const run: Record<AiNodeAction, (ai: AiActionSubject) => void> = {
    "emp-ai-open": (ai) => navigate(`/team/ai/${encodeURIComponent(ai.id)}`),
    "emp-personal-details": (ai) => onDetails?.(ai),
    "emp-performance": (ai) => onPerformance?.(ai),
    "emp-ai-manager": (ai) => setDialog({ kind: "manager", ai: subjectOf(ai) }),
    "emp-ai-role": (ai) => navigate(`/team/ai/${encodeURIComponent(ai.id)}?tab=access`),
    "emp-ai-move": (ai) => setDialog({ kind: "move", ai: subjectOf(ai) }),
    "emp-ai-unassign": (ai) => setDialog({ kind: "unassign", ai: subjectOf(ai) }),
    "emp-ai-chat": openChat,
    "emp-ai-offboard": (ai) => navigate(`/team/ai/${encodeURIComponent(ai.id)}`),
  };

  const runNodeAction = (action: string, ai: AiActionSubject) => {
    if (!(AI_NODE_ACTIONS as readonly string[]).includes(action)) return;
    const id = action as AiNodeAction;
    if (nodePermissions(ai)[id]) run[id](ai);
  };

  const rowActions = (ai: AiActionSubject): AiRowAction[] => {
    const allowed = nodePermissions(ai);
    return AI_NODE_ACTIONS.filter((id) => allowed[id]).map((id) => ({
      id,
      label: t(`team:${ITEMS[id].label}`),
      icon: ITEMS[id].icon,
      onClick: () => runNodeAction(id, ai),
      ...(id === "emp-ai-offboard" ? { variant: "danger" as const } : {}),
    }));
  };

  const hire = (teamId: string | null, departmentId: string | null, options: { executive?: boolean } = {}) => {
    if (!rights.canHire) return;
    const executiveTeam = options.executive && teamId ? { teamId, departmentId: departmentId ?? null } : null;
    setHireRequest({ teamId, departmentId, executiveTeam });
  };

  const close = () => setDialog(null);
  const subject = dialog?.ai;
  const dialogs: ReactNode = (
    <>
      {subject && dialog.kind === "move" ? (
        <AiMoveTeamDialog
          open
          onClose={close}
          ai={subject}
          teams={teams}
          departments={departments}
          isExecutive={isAiExecutive(findById(employees, subject.id))}
        />
      ) : null}
      {subject && dialog.kind === "manager" ? (
        <AiChangeManagerDialog open onClose={close} ai={subject} employees={employees} teams={teams} departments={departments} />
      ) : null}
      {subject && dialog.kind === "unassign" ? <UnassignExecutiveConfirm open onClose={close} ai={subject} /> : null}
    </>
  );

  return {
    canView: rights.canView,
    canHire: rights.canHire,
    rowActions,
    nodePermissions,
    runNodeAction,
    hire,
    hireRequest,
    closeHire: () => setHireRequest(null),
    dialogs,
  };
}
