// The parts of the transfer form that depend on what the move leaves behind:
// the warnings under the member, the successor field and the reporters who
// stay in the source team.
import { useTranslation } from "react-i18next";

import { EmployeePicker } from "../../people/selects/employee-picker";
import type { TransferForm, TransferLists, TransferSituation } from "./transfer-rules";

export type TransferNotesProps = {
  situation: TransferSituation;
  sourceName: string;
  form: TransferForm;
  lists: TransferLists;
  roles: readonly { id?: string; name?: string }[];
  onSuccessor: (id: string) => void;
  part: "member" | "successor" | "subordinates";
};

const destructiveBox = "rounded-md border border-destructive/40 bg-destructive/10 px-3 py-2 text-sm text-destructive";

export function TransferNotes({ situation: s, sourceName, form, lists, roles, onSuccessor, part }: TransferNotesProps) {
  const { t } = useTranslation(["team", "department"]);
  if (part === "member") {
    return (
      <>
        {s.isDepartmentHead ? <div className={destructiveBox}>{t("team:transferDeptHeadBox")}</div> : null}
        {s.isSourceManager ? (
          <div className="rounded-md border border-amber/40 bg-amber/10 px-3 py-2 text-sm text-foreground">
            {t("department:thisEmployeeIsManagerOf")} <strong>{sourceName}</strong>. {t("team:transferPickSuccessorNote")}
          </div>
        ) : null}
      </>
    );
  }
  if (part === "successor") {
    if (!s.isSourceManager) return null;
    return (
      <div className="flex flex-col gap-1.5">
        <span className="text-sm font-medium text-foreground">{t("team:transferSuccessorLabel")} *</span>
        {s.isLastMember ? (
          <div className={destructiveBox}>{t("team:transferLastMemberBox")}</div>
        ) : (
          <EmployeePicker
            employees={s.successorCandidates}
            teams={lists.teams}
            departments={lists.departments}
            roles={roles}
            value={form.successor_manager_id}
            onChange={onSuccessor}
            placeholder={t("team:transferSuccessorPlaceholder")}
            allowSystemDepts
          />
        )}
      </div>
    );
  }
  if (s.subordinates.length === 0) return null;
  const successor = s.successorCandidates.find((m) => m.id === form.successor_manager_id);
  const keeper = s.isSourceManager
    ? successor?.name || successor?.email || t("team:transferPickSuccessorFirst")
    : lists.activeEmployees.find((e) => e.id && e.id === s.sourceTeam?.manager_id)?.name || t("team:transferTeamHasNoManager");
  return (
    <div className="rounded-md border border-border bg-muted/50 px-3 py-2 text-sm" data-testid="transfer-subordinates">
      <p className="font-medium text-foreground">{t("team:transferSubordinatesTitle")}</p>
      <p className="text-muted-foreground">{t("team:transferSubordinatesCount", { count: s.subordinates.length })}</p>
      <p className="text-muted-foreground">
        {t("team:transferReassignedTo")} <strong className="text-foreground">{keeper}</strong> {t("team:transferAfterTransfer")}
      </p>
    </div>
  );
}
