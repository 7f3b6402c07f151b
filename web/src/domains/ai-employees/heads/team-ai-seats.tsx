// The seats that AI Executives heading departments hold on an Executive
// team: who holds one, and for a manager of AI employees, giving and
// removing them.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useSetAiExecutiveSeat } from "../../../api/resources/people/ai-employees";
import { useTeamAiSeats } from "../../../api/resources/people/organisation";
import { buttonPrimary, buttonSecondary, card } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import { AiEmployeeChip } from "../../../ui/status/ai-chips";
import { toast } from "../../../ui/toast/toast-store";
import { usePermissions } from "../../people/permissions/use-permissions";
import { aiErrorMessageKey } from "../ai-errors";
import { failureText } from "../actions/placement-dialog-rules";
import { findById, idOf, type PlacementDepartment, type PlacementEmployee, type PlacementTeam } from "../placement/placement-records";
import { seatCandidates, type AiSeatHolder } from "./head-rules";

export type TeamAiSeatsProps = {
  teamId: string;
  employees: readonly PlacementEmployee[];
  departments: readonly PlacementDepartment[];
  teams: readonly PlacementTeam[];
};

export function TeamAiSeats({ teamId, employees, departments, teams }: TeamAiSeatsProps) {
  const { t } = useTranslation("team");
  const managesAi = usePermissions().hasEditAny("ai_employees.manage");
  const seatsQuery = useTeamAiSeats(teamId);
  const change = useSetAiExecutiveSeat();
  const [chosen, setChosen] = useState("");
  const seats = (seatsQuery.data ?? null) as AiSeatHolder[] | null;
  if (!seats) return null;
  const candidates = seatCandidates(employees, seats, teams, departments);
  if (seats.length === 0 && candidates.length === 0) return null;

  const setSeat = (id: string, on: boolean) => {
    if (change.isPending || !managesAi) return;
    change.mutate(
      { id, on },
      {
        onSuccess: () => {
          setChosen("");
          toast.success(t(on ? "aiSeatGivenToast" : "aiSeatRemovedToast"));
        },
        onError: (error) => toast.error(failureText(error, aiErrorMessageKey(error), t, "team:aiSeatSaveFailed")),
      },
    );
  };

  return (
    <section className={`${card} flex flex-col gap-3 p-4`} aria-label={t("aiSeatsTitle")}>
      <div>
        <h3 className="text-sm font-semibold text-foreground">{t("aiSeatsTitle")}</h3>
        <p className="text-xs text-muted-foreground">{t("aiSeatsHint")}</p>
      </div>
      {seats.length === 0 ? (
        <p className="text-sm text-muted-foreground">{t("aiSeatsEmpty")}</p>
      ) : (
        <ul className="flex flex-col divide-y divide-border">
          {seats.map((seat) => {
            const detail = [seat.job_title, findById(departments, seat.department_id)?.name].filter(Boolean).join(" · ");
            return (
              <li key={idOf(seat)} className="flex items-center gap-3 py-2 text-sm">
                <span className="flex min-w-0 flex-1 flex-col">
                  <span className="flex items-center gap-1.5 font-medium text-foreground">
                    {seat.name}
                    <AiEmployeeChip />
                  </span>
                  {detail ? <span className="truncate text-xs text-muted-foreground">{detail}</span> : null}
                </span>
                {managesAi ? (
                  <button type="button" className={buttonSecondary} disabled={change.isPending} onClick={() => setSeat(idOf(seat), false)}>
                    {t("aiSeatRemove")}
                  </button>
                ) : null}
              </li>
            );
          })}
        </ul>
      )}
      {managesAi && candidates.length > 0 ? (
        <div className="flex items-center gap-2">
          <Select
            className="flex-1"
            aria-label={t("aiSelectExecutive")}
            value={chosen}
            onChange={setChosen}
            options={candidates.map((e) => ({ value: idOf(e), label: e.name ?? "" }))}
            placeholder={t("aiSelectExecutive")}
            disabled={change.isPending}
          />
          <button type="button" className={buttonPrimary} disabled={!chosen || change.isPending} onClick={() => setSeat(chosen, true)}>
            {t("aiSeatGive")}
          </button>
        </div>
      ) : null}
    </section>
  );
}
