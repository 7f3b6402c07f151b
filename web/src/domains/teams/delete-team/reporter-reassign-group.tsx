// One member's outside reporters in the delete team dialog: a header that
// folds the group, a bulk pick for a group of several, and one supervisor
// picker per reporter (never the reporter itself, never a member).
import { ArrowRight, Check, ChevronDown, ChevronRight } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { Department, Role, Team } from "../../../api/records/people";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { idOf } from "../structure/structure-records";
import type { StructureEmployee } from "../structure/use-structure-data";
import { displayName, NO_SUPERVISOR, type Reassignments } from "./delete-team-rules";

export type ReporterReassignGroupProps = {
  member: StructureEmployee;
  reporters: readonly StructureEmployee[];
  supervisors: readonly StructureEmployee[];
  choices: Reassignments;
  onChoose: (reporterIds: readonly string[], supervisorId: string) => void;
  lists: { departments: readonly Department[]; teams: readonly Team[]; roles: readonly Role[] };
};

export function ReporterReassignGroup({ member, reporters, supervisors, choices, onChoose, lists }: ReporterReassignGroupProps) {
  const { t } = useTranslation("team");
  const [open, setOpen] = useState(true);
  const [bulk, setBulk] = useState("");
  const unknown = t("unknownPerson");
  const allChosen = reporters.every((r) => Boolean(choices[idOf(r)]));
  const none = { label: t("noOneToplevelOption"), value: NO_SUPERVISOR };
  return (
    <section className="rounded-md border border-border">
      <button type="button" className="flex w-full items-center gap-2 px-3 py-2 text-left text-sm font-medium" aria-expanded={open} onClick={() => setOpen(!open)}>
        {open ? <ChevronDown aria-hidden="true" className="h-4 w-4" /> : <ChevronRight aria-hidden="true" className="h-4 w-4" />}
        <span className="min-w-0 flex-1 truncate">{t("reportsToWithName", { name: displayName(member, unknown) })}</span>
        {allChosen ? <Check aria-label="✓" className="h-4 w-4 text-primary" /> : null}
        <span className="text-xs text-muted-foreground">{t("reporterCount", { count: reporters.length })}</span>
      </button>
      {open ? (
        <div className="flex flex-col gap-2 border-t border-border px-3 py-3">
          {reporters.length > 1 ? (
            <div className="flex items-center gap-3 text-sm">
              <span className="w-40 shrink-0 text-muted-foreground">{t("reassignAllToLabel")}</span>
              <EmployeePicker
                className="min-w-0 flex-1"
                employees={supervisors}
                {...lists}
                value={bulk}
                placeholder={t("selectOption")}
                noneOption={none}
                onChange={(id) => {
                  setBulk(id);
                  onChoose(reporters.map(idOf), id);
                }}
              />
            </div>
          ) : null}
          {reporters.map((reporter) => (
            <div key={idOf(reporter)} className="flex items-center gap-3 text-sm">
              <span className="w-40 shrink-0 truncate">{displayName(reporter, unknown)}</span>
              <ArrowRight aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
              <EmployeePicker
                className="min-w-0 flex-1"
                employees={supervisors.filter((s) => idOf(s) !== idOf(reporter))}
                {...lists}
                value={choices[idOf(reporter)] ?? ""}
                placeholder={t("selectNewSupervisorOption")}
                noneOption={none}
                onChange={(id) => onChoose([idOf(reporter)], id)}
              />
            </div>
          ))}
        </div>
      ) : null}
    </section>
  );
}
