// `DeleteTeamDialog`: shows what deleting a team does and repairs the
// reporting lines that would point into it: everyone of another team who
// reports to a member gets a new supervisor (or none) before the team goes.
// The lines are re-pointed one after the other, then the team is deleted;
// a failure keeps the dialog, and the retry sends only what is missing.
// Where approval is needed the request carries the reassignments, so that
// approving the deletion repairs them too.
import { Loader2 } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import type { Employee } from "../../../api/records/people";
import { cn } from "../../../lib/cn";
import { buttonDanger, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { toast } from "../../../ui/toast/toast-store";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { failureToast } from "../structure/plan-failure";
import { Notice } from "../structure/structure-fields";
import { idOf } from "../structure/structure-records";
import { usePlanRun } from "../structure/use-plan-run";
import { useStructureData, type StructureEmployee } from "../structure/use-structure-data";
import { chosenCount, deleteImpact, deleteTeamApproval, deleteTeamPlan, settleReassignments, type Reassignments } from "./delete-team-rules";
import { ReporterReassignGroup } from "./reporter-reassign-group";

export type DeleteTeamDialogProps = {
  open: boolean;
  onClose: () => void;
  team: { id: string; name?: string };
  employees: readonly Employee[];
};

export function DeleteTeamDialog(props: DeleteTeamDialogProps) {
  if (!props.open) return null;
  return <OpenDeleteTeam {...props} />;
}

function OpenDeleteTeam({ onClose, team, employees }: DeleteTeamDialogProps) {
  const { t } = useTranslation(["team", "common"]);
  const people = employees as StructureEmployee[];
  const lists = useStructureData();
  const gate = useApprovalGate({ entityType: "team", action: "delete" });
  const runner = usePlanRun();
  const impact = useMemo(() => deleteImpact(team.id, people), [team.id, people]);
  const [choices, setChoices] = useState<Reassignments>(() => settleReassignments({}, impact, people));
  // New people given while open get their default; choices made stay.
  useEffect(() => setChoices((current) => settleReassignments(current, impact, people)), [impact, people]);

  const choose = (reporterIds: readonly string[], supervisorId: string) =>
    setChoices((current) => ({ ...current, ...Object.fromEntries(reporterIds.map((id) => [id, supervisorId])) }));

  const confirm = async () => {
    if (gate.band === "hidden") return void toast.error(t("common:noPermission"));
    if (gate.requiresApproval) {
      const filing = deleteTeamApproval(team, impact.reporters, choices);
      if (await gate.requestApproval(filing.entityId, filing.payload, filing.target)) onClose();
      return;
    }
    const outcome = await runner.run(deleteTeamPlan(team.id, impact.reporters, choices));
    if (!outcome) return;
    if (!outcome.ok) return failureToast(t, outcome, "failedToDeleteTeamToast", false);
    toast.success(t("teamDeletedToast", { name: team.name ?? "" }));
    onClose();
  };

  const busy = runner.running || gate.isPending;
  const chosen = chosenCount(impact.reporters, choices);
  const total = impact.reporters.length;
  const unknown = t("unknownPerson");
  const pickerLists = { departments: lists.departments, teams: lists.teams, roles: lists.roles };
  return (
    <Modal
      open
      onClose={onClose}
      size={total > 0 ? "lg" : "md"}
      title={t("dialogDeleteTeamTitle")}
      description={t("deleteTeamDesc", { name: team.name ?? "" })}
      footer={
        <>
          <button type="button" className={buttonSecondary} onClick={onClose} disabled={runner.running}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonDanger} disabled={busy || chosen < total} onClick={() => void confirm()}>
            {runner.running ? (
              <>
                <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" />
                {t("deletingLoading")}
              </>
            ) : gate.requiresApproval ? (
              gate.requestLabel
            ) : (
              t("deleteTeamBtn")
            )}
          </button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <Notice tone="red">
          <strong>{t("thisActionCannotBeUndoneWarning")}</strong> {t("teamPermanentlyDeletedUnassignWarning")}
        </Notice>
        <div className="rounded-md border border-border p-3 text-sm">
          {impact.members.length === 0 ? (
            <p className="text-muted-foreground">{t("deleteTeamNoMembers")}</p>
          ) : (
            <>
              <p>{t("deleteTeamMembersUnassigned", { count: impact.members.length })}</p>
              <ul className="mt-2 flex flex-wrap gap-1.5">
                {impact.members.map((m) => (
                  <li key={idOf(m)} className="rounded-full bg-muted px-2 py-0.5 text-xs">
                    {m.name || m.email || unknown}
                  </li>
                ))}
              </ul>
            </>
          )}
        </div>
        {total > 0 ? (
          <>
            <div className="flex items-start gap-3 text-sm">
              <p className="flex-1">
                <strong className="text-destructive">{total}</strong> {t("externalReportersReassignNotice", { count: total })}
              </p>
              <span className={cn("rounded-full px-2 py-0.5 text-xs font-medium", chosen === total ? "bg-primary text-primary-foreground" : "bg-muted text-muted-foreground")}>
                {chosen}/{total}
              </span>
            </div>
            {impact.groups.map((group) => (
              <ReporterReassignGroup
                key={idOf(group.member)}
                member={group.member}
                reporters={group.reporters}
                supervisors={impact.supervisors}
                choices={choices}
                onChoose={choose}
                lists={pickerLists}
              />
            ))}
          </>
        ) : null}
      </div>
    </Modal>
  );
}

