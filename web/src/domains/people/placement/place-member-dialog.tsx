// `PlaceMemberDialog`: puts an invited member who waits for placement into a
// team, department, role and access level. After a placement the next
// waiting member is offered, and the dialog closes after the last one. A
// failed placement keeps the dialog open with its choices. Render thread
// only.
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { useDepartments, usePendingPlacement, useTeams } from "../../../api/resources/people/organisation";
import { entityId, idText } from "../../../api/records/identity";
import type { Employee } from "../../../api/records/people";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import type { SelectOption } from "../../../ui/selects/select";
import { SelectField } from "../../../ui/selects/select-field";
import { toast } from "../../../ui/toast/toast-store";
import { usePlaceEmployee, useRoles } from "./api/placement-queries";
import {
  DEFAULT_PLACEMENT_LEVEL,
  initialMember,
  nextMember,
  PLACEMENT_LEVELS,
  placeableDepartments,
  placeableRoles,
  placeableTeams,
  placementBody,
  type PlacementLevel,
} from "./placement-choices";
import { useRoleOptions } from "./role-options";

export type PlaceMemberDialogProps = {
  open: boolean;
  onClose: () => void;
  preselectedEmployeeId?: string;
};

export function PlaceMemberDialog(props: PlaceMemberDialogProps) {
  if (!props.open) return null;
  return <OpenPlaceMemberDialog {...props} />;
}

type Choice = { memberId: string; teamId: string; departmentId: string; roleId: string; level: PlacementLevel };

const emptyChoice = (memberId: string): Choice => ({ memberId, teamId: "", departmentId: "", roleId: "", level: DEFAULT_PLACEMENT_LEVEL });

function OpenPlaceMemberDialog({ onClose, preselectedEmployeeId }: PlaceMemberDialogProps) {
  const { t } = useTranslation("team");
  const { t: tc } = useTranslation("common");
  const roleOptions = useRoleOptions();
  const pending = usePendingPlacement();
  const teams = useTeams();
  const departments = useDepartments();
  const roles = useRoles();
  const place = usePlaceEmployee();
  // Members placed while the dialog is open stay out of the list until the
  // pending list is read again.
  const [placed, setPlaced] = useState<ReadonlySet<string>>(new Set());
  const waiting = (pending.data ?? []).filter((e) => !placed.has(entityId(e)));
  const [choice, setChoice] = useState<Choice>(() => emptyChoice(initialMember(waiting, preselectedEmployeeId)));

  // The pending list may arrive after the dialog opened.
  const memberMissing = choice.memberId === "" || !waiting.some((e) => entityId(e) === choice.memberId);
  const fallbackMember = initialMember(waiting, preselectedEmployeeId);
  useEffect(() => {
    if (memberMissing && fallbackMember) setChoice((c) => ({ ...c, memberId: fallbackMember }));
  }, [memberMissing, fallbackMember]);

  const teamList = placeableTeams(teams.data ?? []);
  const memberOptions: SelectOption[] = waiting.map((e) => ({ value: entityId(e), label: `${e.name ?? ""} — ${e.email ?? ""}` }));
  const teamOptions: SelectOption[] = teamList.map((team) => ({ value: entityId(team), label: team.name ?? "" }));
  const departmentOptions: SelectOption[] = placeableDepartments(departments.data ?? []).map((d) => ({ value: entityId(d), label: d.name ?? "" }));
  const levelOptions: SelectOption[] = PLACEMENT_LEVELS.map((level) => ({ value: level, label: t(`placementLevel${level}`) }));
  const roleChoices = roleOptions(placeableRoles(roles.data ?? []));

  const member: Employee | undefined = waiting.find((e) => entityId(e) === choice.memberId);
  const ready = Boolean(member && choice.teamId && choice.departmentId && choice.roleId && choice.level) && !place.isPending;

  const chooseTeam = (teamId: string) => {
    const team = teamList.find((x) => entityId(x) === teamId);
    const departmentId = idText(team?.department_id);
    setChoice((c) => ({ ...c, teamId, departmentId: departmentId || c.departmentId }));
  };

  const submit = () => {
    if (!member || !ready) return;
    const memberId = entityId(member);
    const name = member.name ?? "";
    place.mutate(
      { id: memberId, data: placementBody(choice) },
      {
        onSuccess: () => {
          toast.success(t("placementSucceeded", { name }));
          const next = nextMember(waiting, memberId);
          setPlaced((s) => new Set(s).add(memberId));
          if (!next) {
            onClose();
            return;
          }
          setChoice(emptyChoice(next));
        },
        onError: (error) => toast.error(errorMessage(error, t("placementFailed"))),
      },
    );
  };

  const title = waiting.length > 1 ? t("placementTitleWithCount", { count: waiting.length }) : t("placementTitle");
  const nobody = pending.isSuccess && waiting.length === 0;

  return (
    <Modal
      open
      onClose={onClose}
      title={title}
      description={t("placementDescription")}
      size="md"
      footer={
        <>
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {tc("cancel")}
          </button>
          {nobody ? null : (
            <button type="button" className={buttonPrimary} disabled={!ready} onClick={submit}>
              {t("placementSubmit")}
            </button>
          )}
        </>
      }
    >
      {nobody ? (
        <div className="py-8 text-center">
          <p className="text-sm font-semibold text-foreground">{t("placementNobodyTitle")}</p>
          <p className="mt-1 text-sm text-muted-foreground">{t("placementNobodyDescription")}</p>
        </div>
      ) : (
        <div className="flex flex-col gap-4">
          <SelectField label={t("placementMemberLabel")} id="place-member" value={choice.memberId} options={memberOptions} onChange={(memberId) => setChoice((c) => ({ ...c, memberId }))} />
          <SelectField label={t("placementTeamLabel")} id="place-team" value={choice.teamId} options={teamOptions} placeholder={t("placementTeamPlaceholder")} onChange={chooseTeam} />
          <SelectField
            label={t("placementDepartmentLabel")}
            id="place-department"
            value={choice.departmentId}
            options={departmentOptions}
            placeholder={t("placementDepartmentPlaceholder")}
            onChange={(departmentId) => setChoice((c) => ({ ...c, departmentId }))}
          />
          <SelectField
            label={t("placementLevelLabel")}
            id="place-level"
            value={choice.level}
            options={levelOptions}
            onChange={(level) => setChoice((c) => ({ ...c, level: level as PlacementLevel }))}
          />
          <SelectField
            label={t("placementRoleLabel")}
            id="place-role"
            value={choice.roleId}
            options={roleChoices}
            placeholder={t("placementRolePlaceholder")}
            onChange={(roleId) => setChoice((c) => ({ ...c, roleId }))}
          />
          <p className="rounded-md bg-muted px-3 py-2 text-xs text-muted-foreground">{t("placementNote")}</p>
        </div>
      )}
    </Modal>
  );
}
