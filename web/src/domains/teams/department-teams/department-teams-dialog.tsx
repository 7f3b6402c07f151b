// `DepartmentTeamsDialog` ("Manage Teams"): one department's teams in a
// table with their manager, head count, this week's activity and creation
// date, and the team actions of the department in one place. Each action
// opens the one dialog that carries it out; deleting goes through the
// delete team dialog, which resettles the reporting lines first.
import { Plus, UserCog } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../../api/records/identity";
import type { Employee, Team } from "../../../api/records/people";
import { useDepartments } from "../../../api/resources/people/organisation";
import type { RowAction } from "../../../ui/blocks/actions-menu";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { AiHeadBadge } from "../../ai-employees/heads/ai-head-badge";
import { useAiDepartmentHeads } from "../../ai-employees/heads/use-ai-department-heads";
import { isActivePerson } from "../../people/add-member/add-member-rules";
import { DeleteTeamDialog } from "../delete-team/delete-team-dialog";
import { CreateTeamDialog } from "../team-dialog/create-team-dialog";
import { EditTeamDialog } from "../team-dialog/edit-team-dialog";
import { TeamManagerDialog } from "../team-manager/team-manager-dialog";
import { TeamMembersDialog } from "../team-members-dialog/team-members-dialog";
import { TransferMemberDialog } from "../transfer/transfer-member-dialog";
import {
  dialogMembersReadOnly,
  dialogTeamActions,
  executiveTeamOf,
  headButton,
  managerLabelKey,
  mayAddTeam,
  membersLabelKey,
  teamKindOf,
  transferLabelKey,
  type TeamAction,
} from "../team-actions/team-actions";
import { DepartmentTeamsTable } from "./department-teams-table";
import { useTeamActionFacts } from "./use-team-action-facts";

type DialogTeamRecord = Team & { is_office?: boolean };

export type DepartmentTeamsDialogProps = {
  open: boolean;
  onClose: () => void;
  department: { id: string; name?: string };
  allTeams: readonly DialogTeamRecord[];
  allEmployees: readonly Employee[];
};

type Slot = { action: Exclude<TeamAction, "performance" | "requestManager" | "requestDelete">; team: DialogTeamRecord } | null;

export function DepartmentTeamsDialog(props: DepartmentTeamsDialogProps) {
  if (!props.open) return null;
  return <OpenDepartmentTeams {...props} />;
}

function OpenDepartmentTeams({ onClose, department, allTeams, allEmployees }: DepartmentTeamsDialogProps) {
  const { t } = useTranslation(["department", "team"]);
  const facts = useTeamActionFacts();
  const [slot, setSlot] = useState<Slot>(null);
  const [creating, setCreating] = useState(false);
  const close = () => setSlot(null);

  const teams = useMemo(() => allTeams.filter((team) => idText(team.department_id) === department.id), [allTeams, department.id]);
  const active = useMemo(() => allEmployees.filter((e) => isActivePerson(e)), [allEmployees]);
  const people = useMemo(() => active.filter((e) => idText(e.department_id) === department.id), [active, department.id]);
  const executive = executiveTeamOf(teams);
  const departments = useDepartments().data ?? [];
  const heads = useAiDepartmentHeads({ employees: active, departments, teams: allTeams });
  const record = departments.find((d) => entityId(d) === department.id);
  const aiHead = record ? heads.aiHeadOf(record) : undefined;

  const labelOf = (action: TeamAction, team: DialogTeamRecord): string => {
    if (action === "members") return t(membersLabelKey(team, true));
    if (action === "transfer") return t(transferLabelKey(team));
    if (action === "manager") return t(managerLabelKey(team));
    if (action === "delete") return t("actionDeleteTeam");
    return t("actionEditDetails");
  };
  const actionsOf = (team: DialogTeamRecord): RowAction[] =>
    dialogTeamActions(team, facts)
      .map((action) => ({
        label: labelOf(action, team),
        onClick: () => setSlot({ action: action as NonNullable<Slot>["action"], team }),
        ...(action === "delete" ? { variant: "danger" as const } : {}),
      }));

  const headMode = headButton(executive, facts.rights.manage, facts.viewerLevel, facts.gates.changeManager);
  const header = (
    <div className="flex flex-wrap items-center gap-2">
      {record
        ? heads.actionsFor(record).map((a) => (
            <button key={a.label} type="button" className={buttonSecondary} onClick={a.onClick}>
              {a.icon ? <a.icon aria-hidden="true" className="h-4 w-4" /> : null}
              {a.label}
            </button>
          ))
        : null}
      {headMode && executive ? (
        <button type="button" className={buttonSecondary} onClick={() => setSlot({ action: "manager", team: executive })}>
          <UserCog aria-hidden="true" className="h-4 w-4" />
          {t(headMode === "change" ? "actionChangeDeptHead" : "actionChooseDeptHead")}
        </button>
      ) : null}
      {mayAddTeam(facts.rights.addTeams, facts.viewerLevel) ? (
        <button type="button" className={buttonPrimary} onClick={() => setCreating(true)}>
          <Plus aria-hidden="true" className="h-4 w-4" />
          {t("addTeamBtn2")}
        </button>
      ) : null}
    </div>
  );

  return (
    <>
      <Modal open onClose={onClose} size="2xl" title={t("manageDeptTeamsTitle", { name: department.name ?? "" })} description={t("manageDeptTeamsSubtitle", { count: teams.length })}>
        <div className="flex flex-col gap-4">
          {header}
          {aiHead ? (
            <div className="flex flex-col gap-1 rounded-md border border-border bg-muted/40 p-3 text-sm">
              <AiHeadBadge name={aiHead.name ?? ""} />
              <p className="text-muted-foreground">{t("team:aiOnlyDepartmentHint")}</p>
            </div>
          ) : null}
          {teams.length === 0 ? (
            <EmptyState title={t("noTeamsYetHelp")} description={t("createATeamToGetStartedHelp")} />
          ) : (
            <DepartmentTeamsTable teams={teams} employees={allEmployees} actionsOf={actionsOf} />
          )}
        </div>
      </Modal>
      <CreateTeamDialog open={creating} onClose={() => setCreating(false)} departmentId={department.id} departmentMembers={people} existingTeams={teams} />
      {slot?.action === "edit" ? <EditTeamDialog open onClose={close} team={{ id: entityId(slot.team), name: slot.team.name }} /> : null}
      {slot?.action === "members" ? (
        <TeamMembersDialog
          open
          onClose={close}
          team={{ id: entityId(slot.team), name: slot.team.name, department_id: idText(slot.team.department_id) || null, manager_id: idText(slot.team.manager_id) || null }}
          aiHeaded={Boolean(aiHead)}
          readOnly={dialogMembersReadOnly(slot.team, facts.viewerLevel)}
        />
      ) : null}
      {slot?.action === "transfer" ? (
        <TransferMemberDialog open onClose={close} sourceTeamId={entityId(slot.team)} mode={teamKindOf(slot.team) === "executive" ? "executive" : "team-member"} />
      ) : null}
      {slot?.action === "manager" ? <TeamManagerDialog open onClose={close} team={{ ...slot.team, id: entityId(slot.team) }} departmentMembers={people} existingTeams={teams} /> : null}
      {slot?.action === "delete" ? <DeleteTeamDialog open onClose={close} team={{ id: entityId(slot.team), name: slot.team.name }} employees={allEmployees} /> : null}
      {heads.dialogs}
    </>
  );
}
