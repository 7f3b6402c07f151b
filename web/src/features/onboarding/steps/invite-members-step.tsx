// `invite-members`: up to five people invited at once, each with a role and
// a team. Every row with an e-mail goes out together; the step moves on when
// at least one invitation went through, and the wizard keeps the latest
// batch that succeeded.
import { Plus, Trash2 } from "lucide-react";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import type { Role, Team } from "../../../api/records/people";
import { entityId } from "../../../api/records/identity";
import { authApi } from "../../../api/resources/auth";
import { listOf } from "../../../api/resources/rest-resource";
import { useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { EmphasisedText, VALUE_MARK } from "../../../ui/blocks/emphasised-text";
import { buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { useRoleOptions } from "../../../domains/people/placement/role-options";
import { toast } from "../../../ui/toast/toast-store";
import { TextField } from "../form-parts";
import { emptyRow, inviteBody, inviteOutcome, MAX_INVITE_ROWS, rowErrors, rowsToSend, type InviteRow, type RowErrors } from "../invite-rules";
import { SelectField } from "../../../ui/selects/select-field";
import type { StepProps } from "../step-props";

type RoleMarks = { is_owner_role?: boolean };

type TeamMarks = { is_system?: boolean; system_type?: string | null };

// Any team a person can work in: the service's own teams for the unplaced
// and the dismissed are not.
export function invitableTeams(teams: readonly (Team & TeamMarks)[]): Team[] {
  return teams.filter((t) => t.is_system !== true && t.system_type !== "unassigned" && t.system_type !== "dismissed");
}

export function invitableRoles(roles: readonly (Role & RoleMarks)[]): Role[] {
  return roles.filter((r) => r.is_owner_role !== true && Number(r.access_level) !== 1 && r.name !== "Global Sys Admin");
}

export function InviteMembersStep({ onNext, wizardData, setWizardData, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const options = useRoleOptions();
  const roles = options(invitableRoles(listOf<Role & RoleMarks>(useRoles().data)));
  const teams = invitableTeams(listOf<Team & TeamMarks>(useTeams().data));
  const firstTeam = wizardData.createdTeamId ?? "";
  const [rows, setRows] = useState<InviteRow[]>([emptyRow(firstTeam)]);
  const [errors, setErrors] = useState<RowErrors[]>([]);
  const invitedBefore = wizardData.invitedMembers?.length ?? 0;

  const change = (at: number, key: keyof InviteRow) => (value: string) =>
    setRows((list) => list.map((row, i) => (i === at ? { ...row, [key]: value } : row)));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const found = rows.map(rowErrors);
    setErrors(found);
    if (found.some((e) => Object.keys(e).length > 0)) return;
    const sending = rowsToSend(rows);
    if (sending.length === 0) return void toast.info(t("steps.inviteMembers.nothingToSend"));
    setBusy(true);
    const answers = await Promise.allSettled(sending.map((row) => authApi.invite(inviteBody(row))));
    const outcome = inviteOutcome(sending, answers);
    if (outcome.invited.length > 0) {
      setWizardData({ invitedMembers: outcome.invited });
      toast.success(t("steps.inviteMembers.sent", { count: outcome.invited.length }), t("steps.inviteMembers.sentTitle"), 5000);
    }
    if (outcome.failedEmails.length > 0) {
      const emails = outcome.failedEmails.join(", ");
      toast.error(outcome.firstFailure ? `${outcome.firstFailure} (${emails})` : t("steps.inviteMembers.failed", { emails }));
    }
    setBusy(false);
    if (outcome.invited.length > 0) onNext();
  };

  return (
    <form id="invite-members-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      {invitedBefore > 0 ? (
        <div role="status" className="rounded-md border border-emerald-500/30 bg-emerald-500/5 p-3 text-sm text-muted-foreground">
          <EmphasisedText text={t("steps.inviteMembers.alreadyInvited", { count: invitedBefore, countText: VALUE_MARK })} values={[t("steps.inviteMembers.memberCount", { count: invitedBefore })]} />
        </div>
      ) : null}
      {roles.length === 0 ? <p className="text-sm text-amber-600 dark:text-amber-400">{t("steps.inviteMembers.noRoles")}</p> : null}
      <ol className="flex flex-col gap-3">
        {rows.map((row, i) => {
          const rowError = errors[i] ?? {};
          return (
            <li key={i} aria-label={t("steps.inviteMembers.row", { number: i + 1 })} className="grid gap-3 rounded-md border border-border p-3 sm:grid-cols-2">
              <TextField label={t("steps.inviteMembers.name")} value={row.name} onChange={change(i, "name")} error={rowError.name ? t(rowError.name) : undefined} />
              <TextField label={t("steps.inviteMembers.email")} type="email" value={row.email} onChange={change(i, "email")} error={rowError.email ? t(rowError.email) : undefined} />
              <SelectField
                label={t("steps.inviteMembers.role")}
                error={rowError.role_id ? t(rowError.role_id) : undefined}
                value={row.role_id}
                onChange={change(i, "role_id")}
                options={roles}
                disabled={roles.length === 0}
                placeholder={t("steps.inviteMembers.chooseRole")}
              />
              <div className="flex items-end gap-2">
                <SelectField
                  label={t("steps.inviteMembers.team")}
                  fieldClassName="flex-1"
                  value={row.team_id}
                  onChange={change(i, "team_id")}
                  options={teams.map((team) => ({ value: entityId(team), label: team.name ?? "" }))}
                  placeholder={t("steps.inviteMembers.chooseTeam")}
                />
                {rows.length > 1 ? (
                  <button type="button" className={iconButton} aria-label={t("steps.inviteMembers.remove")} onClick={() => setRows((list) => list.filter((_r, at) => at !== i))}>
                    <Trash2 aria-hidden="true" className="h-4 w-4" />
                  </button>
                ) : null}
              </div>
            </li>
          );
        })}
      </ol>
      {rows.length < MAX_INVITE_ROWS ? (
        <button type="button" className={buttonSecondary + " w-fit"} onClick={() => setRows((list) => [...list, emptyRow(firstTeam)])}>
          <Plus aria-hidden="true" className="h-4 w-4" />
          {t("steps.inviteMembers.addAnother")}
        </button>
      ) : null}
    </form>
  );
}
