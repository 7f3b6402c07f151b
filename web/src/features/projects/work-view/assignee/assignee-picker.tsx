// Whom a task or subtask goes to. The rows come from the candidates of the
// project's budget shape; choosing one writes the assignee (and, where the
// budget counts roles, the row's role) and closes the picker, a failed
// write keeps it open.
import { Users } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import type { ResourceLine } from "../../../../domains/projects/work-item/work-item-figures";
import { field } from "../../../../ui/design/recipes";
import { Modal } from "../../../../ui/dialogs/modal";
import { cn } from "../../../../lib/cn";
import type { RoleWorkItem } from "../assigned-hours";
import { toast } from "../../../../ui/toast/toast-store";
import { failureText, useWorkItemUpdate } from "../edits/work-item-update";
import {
  generalCandidates,
  phaseCandidates,
  phaseOfItem,
  pickerModeOf,
  resourceCandidates,
  type PersonRow,
  type PickerAssignment,
  type PickerBudget,
  type PickerPeople,
  type PickerTarget,
} from "./assignee-candidates";
import { GeneralList, RoleGroupList } from "./assignee-rows";

export type AssigneePickerProps = {
  target: PickerTarget | null;
  readOnly: boolean;
  budget: PickerBudget;
  people: PickerPeople;
  // The project's assignments, and for a phased project the same with their phase.
  assignments: readonly PickerAssignment[];
  phasedAssignments: readonly PickerAssignment[];
  phaseOfMilestone: ReadonlyMap<string, string>;
  tasks: readonly (RoleWorkItem & { milestone_id?: string | null })[];
  subtasks: readonly RoleWorkItem[];
  onClose: () => void;
};

export function AssigneePicker(props: AssigneePickerProps) {
  if (!props.target) return null;
  return <OpenPicker key={`${props.target.kind}:${props.target.id}`} {...props} target={props.target} />;
}

function OpenPicker({ target, readOnly, budget, people, assignments, phasedAssignments, phaseOfMilestone, tasks, subtasks, onClose }: AssigneePickerProps & { target: PickerTarget }) {
  const { t } = useTranslation("projects");
  const [search, setSearch] = useState("");
  const { update, pending } = useWorkItemUpdate();
  const searching = search.trim() !== "";
  const texts = useMemo(() => ({ unassignedRole: t("assigneeUnassignedRole"), unknownDepartment: t("assigneeUnknownDepartment") }), [t]);
  const phaseName = phaseOfItem(target, tasks, subtasks, phaseOfMilestone);
  const mode = pickerModeOf(budget, phaseName);
  const work = useMemo(() => ({ tasks, subtasks, excludedId: target.id }), [tasks, subtasks, target.id]);

  const assign = async (row: PersonRow) => {
    if (readOnly || pending) return;
    const data: Record<string, unknown> = { assignee_id: row.employeeId, assignee_name: row.name };
    if ((budget.resourceBased || budget.phased) && row.role) data.resource_role = row.role;
    try {
      await update(target.kind, target.id, data);
      toast.success(t("assigneeUpdatedToast"));
      onClose();
    } catch (error) {
      toast.error(failureText(error, t("failedToUpdateAssigneeToast")));
    }
  };

  const hint =
    mode.kind === "phase" ? (
      <>
        {t("phaseBasedProject")}
        {t("assigneePhaseTeamFor", { phase: mode.phaseName })}
      </>
    ) : mode.kind === "resource" ? (
      t("resourceBasedProjectHint")
    ) : null;

  const placeholder = mode.kind === "general" ? t("searchByNameEmailOrPositionPlaceholder") : t("searchTeamMembersPlaceholder");

  let list;
  if (mode.kind === "general") {
    list = <GeneralList sections={generalCandidates(assignments, people, search, texts)} disabled={pending} onPick={(row) => void assign(row)} />;
  } else {
    const groups =
      mode.kind === "phase"
        ? phaseCandidates(mode, phasedAssignments, people, work, search, texts)
        : resourceCandidates(assignments, budget.byResource as readonly ResourceLine[], people, work, search, texts);
    const empty = searching ? t("assigneeNoMatchingMembers") : mode.kind === "phase" ? t("assigneeNoPhaseMembers") : t("assigneeNoMembersYet");
    list = groups.length ? (
      <RoleGroupList groups={groups} disabled={pending} onPick={(row) => void assign(row)} />
    ) : (
      <div className="px-3 py-6 text-center">
        <p className="text-sm text-foreground">{empty}</p>
        <p className="mt-1 text-xs text-muted-foreground">{t("addTeamMembersInTeamTab")}</p>
      </div>
    );
  }

  return (
    <Modal open size="sm" onClose={onClose} title={t("assignDialogTitle", { title: target.title })}>
      <div className="flex flex-col gap-3">
        {hint ? (
          <p className="flex items-center gap-2 text-xs text-muted-foreground">
            <Users aria-hidden="true" className="h-3.5 w-3.5 shrink-0" />
            <span>{hint}</span>
          </p>
        ) : null}
        <input
          data-autofocus=""
          type="search"
          className={field}
          aria-label={placeholder}
          placeholder={placeholder}
          value={search}
          onChange={(e) => setSearch(e.target.value)}
        />
        <div className={cn("max-h-[380px] overflow-y-auto", pending && "opacity-60")} aria-busy={pending}>
          {list}
        </div>
      </div>
    </Modal>
  );
}
