// `TransferMemberDialog`: files a request to move one employee (or, in the
// executive mode, one executive) to another team. It moves nobody itself;
// the service completes the request or routes it through approvals. What
// the move leaves behind is settled before anything is posted.
import { Lock } from "lucide-react";
import { useId, useMemo, useRef, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { useCreateTransferRequest } from "../../../api/resources/people/transfer-requests";
import { useAuthStore } from "../../../stores/auth-store";
import { field, fieldError } from "../../../ui/design/recipes";
import { FormSubmitFooter } from "../../../ui/dialogs/form-submit-footer";
import { Modal } from "../../../ui/dialogs/modal";
import { toast } from "../../../ui/toast/toast-store";
import { usePermissions } from "../../people/permissions/use-permissions";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { TeamPicker } from "../../people/selects/team-picker";
import { TransferNotes } from "./transfer-notes";
import { transferFailureText } from "./transfer-failure";
import {
  destinationTeams,
  memberCandidates,
  proposedManager,
  reasonError,
  transferBlock,
  transferBody,
  transferSituation,
  transferToastKey,
  type TransferForm,
  type TransferMode,
} from "./transfer-rules";
import { useTransferLists } from "./use-transfer-lists";

export type TransferMemberDialogProps = {
  open: boolean;
  onClose: () => void;
  sourceTeamId: string;
  defaultMemberId?: string;
  mode?: TransferMode;
};

export function TransferMemberDialog(props: TransferMemberDialogProps) {
  if (!props.open) return null;
  return <OpenTransferDialog {...props} />;
}

type FieldErrors = Partial<Record<"member_id" | "destination_team_id" | "reason", string>>;

function OpenTransferDialog({ onClose, sourceTeamId, defaultMemberId, mode = "team-member" }: TransferMemberDialogProps) {
  const { t } = useTranslation(["team", "department", "common"]);
  const formId = useId();
  const requester = useAuthStore((s) => s.employee);
  const { isAtLeast } = usePermissions();
  const [form, setForm] = useState<TransferForm>(() => ({ member_id: defaultMemberId ?? "", destination_team_id: "", reports_to: "", successor_manager_id: "", reason: "" }));
  const [errors, setErrors] = useState<FieldErrors>({});
  const create = useCreateTransferRequest();
  const sending = useRef(false);
  const { lists, destinationMembers, roles } = useTransferLists(sourceTeamId, mode, form.destination_team_id);
  const situation = useMemo(() => transferSituation(lists, form.member_id), [lists, form.member_id]);
  const destinations = useMemo(() => destinationTeams(lists), [lists]);
  const candidates = useMemo(() => memberCandidates(lists), [lists]);
  const executive = mode === "executive";
  const sourceName = situation.sourceTeam?.name || t("team:transferThisTeam");
  const set = (patch: Partial<TransferForm>) => setForm((f) => ({ ...f, ...patch }));

  const chooseDestination = (id: string) => {
    const team = lists.teams.find((x) => x.id === id);
    set({ destination_team_id: id, reports_to: proposedManager(mode, team, lists.departments) });
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (sending.current) return;
    const reason = reasonError(form.reason);
    const found: FieldErrors = {
      ...(form.member_id ? {} : { member_id: t("team:transferSelectMemberError") }),
      ...(form.destination_team_id ? {} : { destination_team_id: t("team:transferSelectDestinationError") }),
      ...(reason ? { reason: t(`team:transferReason_${reason}`) } : {}),
    };
    setErrors(found);
    if (Object.keys(found).length > 0) return;
    const block = transferBlock(situation, form.successor_manager_id);
    if (block) {
      toast.error(t(`team:${block}`));
      return;
    }
    sending.current = true;
    create.mutate(transferBody(lists, form, requester), {
      onSuccess: (reply) => {
        toast.success(t(`team:${transferToastKey((reply as { status?: unknown } | undefined)?.status)}`));
        onClose();
      },
      onError: (error) => toast.error(transferFailureText(error, t)),
      onSettled: () => {
        sending.current = false;
      },
    });
  };

  const submitLabel = create.isPending ? t("department:transferringLoading") : isAtLeast("cLevelExecutive") ? t("department:transferNowBtn") : t("team:requestTransferBtn");
  const footer = <FormSubmitFooter formId={formId} onCancel={onClose} submitting={create.isPending} disabled={situation.isLastMember} submitLabel={submitLabel} />;

  // The proposed manager stays visible even when the team's list leaves out
  // its own manager.
  const proposed = lists.activeEmployees.find((e) => e.id && e.id === form.reports_to);
  const others = destinationMembers.filter((m) => m.id !== form.member_id);
  const reportCandidates = proposed && !others.some((m) => m.id === proposed.id) ? [proposed, ...others] : others;
  const memberText = situation.member ? situation.member.name || situation.member.email || "" : "…";
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t(executive ? "team:transferExecutiveTitle" : "team:transferMemberTitle")}
      description={t(executive ? "team:transferExecutiveDesc" : "team:transferMemberDesc", { team: sourceName })}
      footer={footer}
    >
      <form id={formId} noValidate className="flex flex-col gap-4" onSubmit={submit}>
        {defaultMemberId ? (
          <div className="flex flex-col gap-1.5">
            <span className="text-sm font-medium text-foreground">{t("department:memberLabel")}</span>
            <div className={`${field} flex items-center justify-between bg-muted`} data-testid="transfer-member">
              <span className="truncate">{memberText}</span>
              <Lock aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
            </div>
          </div>
        ) : (
          <div className="flex flex-col gap-1.5">
            <EmployeePicker
              label={t("department:selectMemberLabel")}
              employees={candidates}
              teams={lists.teams}
              departments={lists.departments}
              roles={roles}
              value={form.member_id}
              onChange={(id) => set({ member_id: id, successor_manager_id: "" })}
              placeholder={t("department:selectAMemberOption")}
              allowSystemDepts
            />
            {errors.member_id ? <p className="text-xs text-destructive">{errors.member_id}</p> : null}
          </div>
        )}
        <TransferNotes
          situation={situation}
          sourceName={sourceName}
          form={form}
          onSuccessor={(id) => set({ successor_manager_id: id })}
          lists={lists}
          roles={roles}
          part="member"
        />
        <TeamPicker
          label={`${t("department:destinationTeamLabel")} *`}
          teams={destinations}
          departments={lists.departments}
          value={form.destination_team_id}
          onChange={chooseDestination}
          placeholder={t("department:searchTeamsPlaceholder")}
          error={errors.destination_team_id}
        />
        <TransferNotes situation={situation} sourceName={sourceName} form={form} onSuccessor={(id) => set({ successor_manager_id: id })} lists={lists} roles={roles} part="successor" />
        {form.destination_team_id ? (
          <EmployeePicker
            label={t("department:reportsToLabel")}
            employees={reportCandidates}
            teams={lists.teams}
            departments={lists.departments}
            roles={roles}
            value={form.reports_to}
            onChange={(id) => set({ reports_to: id })}
            placeholder={t("department:selectWhoThisPersonReportsToPlaceholder")}
          />
        ) : null}
        <TransferNotes situation={situation} sourceName={sourceName} form={form} onSuccessor={(id) => set({ successor_manager_id: id })} lists={lists} roles={roles} part="subordinates" />
        <label className="flex flex-col gap-1.5 text-sm">
          <span className="font-medium text-foreground">{t("team:transferReasonLabel")} *</span>
          <textarea
            className={`${field} min-h-24 ${errors.reason ? fieldError : ""}`}
            value={form.reason}
            placeholder={t("team:transferReasonPlaceholder")}
            aria-invalid={errors.reason ? true : undefined}
            onChange={(e) => set({ reason: e.target.value })}
          />
          {errors.reason ? <span className="text-xs text-destructive">{errors.reason}</span> : null}
        </label>
      </form>
    </Modal>
  );
}
