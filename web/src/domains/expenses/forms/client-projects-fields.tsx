// "Client & Billing" of the three expense dialogs: the billable box, the
// client (no empty choice; unticking the box clears it) and, when the
// chosen client has live projects, a box per project in the order ticked.
import { useEffect, useMemo } from "react";
import { useTranslation } from "react-i18next";

import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClients } from "../../../api/resources/clients/clients";
import { listOf } from "../../../api/resources/rest-resource";
import { useProjects } from "../../../api/resources/work/projects";
import { Select } from "../../../ui/selects/select";
import type { BillableValues } from "../drafts";
import { archivedStatusIds, eligibleProjects, keptSelection, offeredClients, projectsOfClient, toggled } from "./client-choice";
import { Field } from "./form-look";

type Rec = Record<string, unknown>;

export type ClientProjectsFieldsProps = {
  value: BillableValues;
  onChange: (next: Partial<BillableValues>) => void;
  projectsHelp: string;
  onlyListedClients: boolean;
};

export function ClientProjectsFields({ value, onChange, projectsHelp, onlyListedClients }: ClientProjectsFieldsProps) {
  const { t } = useTranslation("expenses");
  const clients = useClients();
  const statuses = useClientStatuses();
  const projects = useProjects();
  const options = useMemo(
    () => offeredClients(listOf<Rec>(clients.data), archivedStatusIds(listOf<Rec>(statuses.data))),
    [clients.data, statuses.data],
  );
  const eligible = useMemo(
    () => eligibleProjects(listOf<Rec>(projects.data), onlyListedClients ? new Set(options.map((o) => o.value)) : undefined),
    [projects.data, onlyListedClients, options],
  );
  const shown = useMemo(() => projectsOfClient(eligible, value.clientId), [eligible, value.clientId]);
  const { projectIds, isBillable } = value;

  useEffect(() => {
    // Lists still loading hold nothing yet; trimming then would drop a stored choice.
    if (!projects.isSuccess) return;
    const kept = keptSelection(projectIds, shown);
    if (kept.length !== projectIds.length) onChange({ projectIds: kept });
  }, [shown, projectIds, projects.isSuccess, onChange]);

  return (
    <div className="flex flex-col gap-3">
      <label className="flex items-center gap-2 text-sm text-foreground">
        <input
          type="checkbox"
          checked={isBillable}
          onChange={(e) => onChange(e.target.checked ? { isBillable: true } : { isBillable: false, clientId: "", projectIds: [] })}
        />
        {t("billableToClientText")}
      </label>
      {isBillable ? (
        <Field label={t("clientLabel")}>
          <Select value={value.clientId || null} onChange={(clientId) => onChange({ clientId })} options={options} placeholder={t("selectClientOption")} />
        </Field>
      ) : null}
      {isBillable && shown.length > 0 ? (
        <Field label={t("projectsLabel")}>
          <div className="max-h-[140px] overflow-y-auto rounded-md border border-border p-2">
            {shown.map((p) => (
              <label key={p.id} className="flex items-center gap-2 py-0.5 text-sm">
                <input type="checkbox" checked={projectIds.includes(p.id)} onChange={() => onChange({ projectIds: toggled(projectIds, p.id) })} />
                <span className="truncate">{p.name}</span>
              </label>
            ))}
          </div>
          <p className="text-[11px] text-muted-foreground">{projectsHelp}</p>
        </Field>
      ) : null}
    </div>
  );
}
