// `RemoveTeamMemberDialog`: takes a member out of the team, either to the
// unassigned pool or by terminating them. An AI employee is offboarded on
// its own page instead; the service says so and the dialog passes it on.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { useEmployees, useRemoveTeamMember, useTeams } from "../../../api/resources/people/organisation";
import { cn } from "../../../lib/cn";
import { buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { useApprovalGate } from "../approval-gate/use-approval-gate";
import type { TeamMemberDialogProps } from "./member-dialog-props";
import { aiLeadNote, errorCode, memberEndpoint } from "./member-change-rules";
import { useGatedChange } from "./use-gated-change";

type RemoveAction = "unassign" | "terminate";

export type RemoveTeamMemberDialogProps = TeamMemberDialogProps & {
  // The text key of an AI employee's refusal code, when the opener knows
  // those codes (the AI employees' error table sits above this floor).
  aiErrorKey?: (error: unknown) => string | undefined;
};

export function RemoveTeamMemberDialog({ open, onClose, member, teamId, aiErrorKey }: RemoveTeamMemberDialogProps) {
  const { t } = useTranslation(["team", "common"]);
  const gate = useApprovalGate({ entityType: "employee", action: "remove" });
  const { submit, busy } = useGatedChange(gate, onClose);
  const remove = useRemoveTeamMember();
  const employees = useEmployees({ is_active: true }, { enabled: open });
  const teams = useTeams({}, { enabled: open });
  const [clicked, setClicked] = useState(false);

  const id = entityId(member);
  const name = member.name ?? "";
  const note = aiLeadNote(id, teamId, employees.data ?? [], teams.data ?? []);

  const failureText = (error: unknown) => {
    if (errorCode(error) === "AI_EMPLOYEE_USE_OFFBOARD") return t("aiUseOffboardToast", { name });
    const aiKey = aiErrorKey?.(error);
    return aiKey ? t(aiKey) : t("failedToRemoveTeamMemberToast");
  };
  const choose = async (action: RemoveAction) => {
    setClicked(true);
    try {
      await submit({
        entityId: id,
        payload: { action },
        targetEndpoint: memberEndpoint(teamId, id, "remove"),
        send: () => remove.mutateAsync({ teamId, employeeId: id, data: { action } }),
        successText: action === "unassign" ? `${name} moved to unassigned` : `${name} terminated`,
        failureText,
      });
    } finally {
      setClicked(false);
    }
  };
  const disabled = clicked || busy;
  const request = gate.requiresApproval;

  return (
    <Modal
      open={open}
      onClose={onClose}
      title={t("dialogRemoveTeamMemberTitle")}
      description={t("removeFromTeamDesc", { name })}
      size="md"
      footer={
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("common:cancel")}
        </button>
      }
    >
      <div className="flex flex-col gap-3">
        {note ? (
          <p role="note" className="rounded-md border border-amber-500/40 bg-amber-500/10 p-3 text-sm text-amber-700 dark:text-amber-300">
            {note.kind === "manager" ? t("aiLeadUnassignNote", { name, manager: note.manager }) : t("aiErrorLeadNoManager")}
          </p>
        ) : null}
        <ChoiceButton
          title={request ? t("common:requestLabels.employee.remove_unassign") : t("moveToUnassigned")}
          detail={t("moveToUnassignedDesc")}
          disabled={disabled}
          onClick={() => void choose("unassign")}
        />
        <ChoiceButton
          title={request ? t("common:requestLabels.employee.remove_terminate") : t("terminateEmployee")}
          detail={t("terminateEmployeeDesc")}
          disabled={disabled}
          destructive
          onClick={() => void choose("terminate")}
        />
      </div>
    </Modal>
  );
}

type ChoiceButtonProps = { title: string; detail: string; disabled: boolean; destructive?: boolean; onClick: () => void };

function ChoiceButton({ title, detail, disabled, destructive = false, onClick }: ChoiceButtonProps) {
  return (
    <button
      type="button"
      disabled={disabled}
      onClick={onClick}
      className={cn(
        "flex w-full flex-col items-start gap-1 rounded-md border p-4 text-left transition-colors disabled:cursor-not-allowed disabled:opacity-50",
        destructive ? "border-destructive/40 hover:bg-destructive/10" : "border-border hover:bg-muted",
      )}
    >
      <span className={cn("text-sm font-semibold", destructive ? "text-destructive" : "text-foreground")}>{title}</span>
      <span className="text-xs text-muted-foreground">{detail}</span>
    </button>
  );
}
