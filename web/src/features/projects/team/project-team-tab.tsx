// A project's team tab: who works on it and how much, its AI settings and
// repositories, the capacity of its budget roles and phases, and the
// dialogs that add, edit and remove members.
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../../api/records/identity";
import type { Employee } from "../../../api/records/people";
import type { ProjectAssignment, Subtask, Task } from "../../../api/records/work";
import { useEmployees } from "../../../api/resources/people/organisation";
import { listOf } from "../../../api/resources/rest-resource";
import { useDeleteProjectAssignment, useProjectAssignments } from "../../../api/resources/work/project-assignments";
import { useSubtasks } from "../../../api/resources/work/subtasks";
import { useTasks } from "../../../api/resources/work/tasks";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import type { ProjectTeamTabProps } from "../../../domains/projects/detail/project-tab-views";
import { currencySymbolFor } from "../../../domains/projects/budget/budget-reads";
import { toast } from "../../../ui/toast/toast-store";
import { buildPhaseTeams, buildRoleCoverage, offBudgetRoles, phaseOptionsOf, roleSuggestionsOf } from "./capacity-model";
import { PhasesTeamCard } from "./phases-team-card";
import { ProjectAiWorkCard } from "./project-ai-work-card";
import { ProjectMemberDialog } from "./project-member-dialog";
import { ProjectMembersList } from "./project-members-list";
import { ProjectRepositoriesCard } from "./project-repositories-card";
import { isProposalProject, type TeamProject } from "./project-types";
import { RolesCapacityCard } from "./roles-capacity-card";
import { TeamSummaryStrip } from "./team-summary-strip";
import { buildProjectMembers, isUnassignedContributor, memberHourLimits, projectTasksOf, readBudgetFacts, subtasksOfTasks, type ProjectMember } from "./team-model";

type DialogState = { member: ProjectMember | null; phaseId?: string; employeeId?: string };

export function ProjectTeamTab({ project: base, readOnly = false, hideRates = false, canEditDetails = false }: ProjectTeamTabProps) {
  const { t, i18n } = useTranslation("projects");
  const project = base as TeamProject;
  const projectId = entityId(project);
  const assignmentsQuery = useProjectAssignments({ project_id: projectId });
  const tasksQuery = useTasks({ project_id: projectId });
  const subtasksQuery = useSubtasks();
  const employeesQuery = useEmployees();
  const remove = useDeleteProjectAssignment();
  const [dialog, setDialog] = useState<DialogState | null>(null);
  const [removing, setRemoving] = useState<ProjectMember | null>(null);

  const assignments = useMemo(() => listOf<ProjectAssignment>(assignmentsQuery.data), [assignmentsQuery.data]);
  const employees = useMemo(() => listOf<Employee>(employeesQuery.data), [employeesQuery.data]);
  const facts = useMemo(() => readBudgetFacts(project), [project]);
  const tasks = useMemo(() => projectTasksOf(listOf<Task>(tasksQuery.data), projectId), [tasksQuery.data, projectId]);
  const subtasks = useMemo(() => subtasksOfTasks(listOf<Subtask>(subtasksQuery.data), tasks), [subtasksQuery.data, tasks]);
  const members = useMemo(
    () => buildProjectMembers({ project, tasks, subtasks, assignments, employees, phaseWindows: facts.phaseWindows, locale: i18n.language }),
    [project, tasks, subtasks, assignments, employees, facts, i18n.language],
  );
  const limits = useMemo(() => memberHourLimits(members, facts), [members, facts]);
  const coverage = useMemo(() => buildRoleCoverage(facts.roles, members), [facts, members]);
  const extras = useMemo(() => offBudgetRoles(facts.roles, members), [facts, members]);
  const phases = useMemo(() => buildPhaseTeams(facts.phases, members), [facts, members]);
  const roleSuggestions = useMemo(() => roleSuggestionsOf(facts.type, facts.roles, phases, assignments), [facts, phases, assignments]);
  const phaseOptions = useMemo(() => phaseOptionsOf(phases), [phases]);
  const aiIds = useMemo(() => new Set(employees.filter((e) => e.kind === "ai").map(entityId)), [employees]);
  const aiAssignmentIds = useMemo(() => assignments.filter((a) => aiIds.has(idText(a.employee_id))).map(entityId), [assignments, aiIds]);
  const excluded = useMemo(() => {
    if (dialog?.member) return new Set<string>();
    const ids = new Set(assignments.map((a) => idText(a.employee_id)));
    if (dialog?.employeeId) ids.delete(dialog.employeeId);
    return ids;
  }, [assignments, dialog]);

  // The AI switch asks before turning off only when it knows the AI
  // assignments, so the tab waits for the employees as well.
  if (assignmentsQuery.isLoading || tasksQuery.isLoading || employeesQuery.isLoading) return <LoadingState message={t("common:loading")} />;

  const type = facts.type;
  const currencySymbol = currencySymbolFor(facts.currency);
  const totalHours = members.reduce((s, m) => s + m.hoursLogged, 0);
  const proposal = isProposalProject(project);
  const unassignedOnly = type === "phased";
  const listed = unassignedOnly ? members.filter(isUnassignedContributor) : members;

  const edit = (member: ProjectMember, phaseId?: string) =>
    setDialog(member.assignment_id ? { member, phaseId } : { member: null, phaseId, employeeId: member.employee_id });

  const removeAssignments = async (ids: readonly string[]): Promise<boolean> => {
    for (const id of ids) {
      try {
        await remove.mutateAsync(id);
      } catch (error) {
        console.error("[Projects] removing an assignment failed", error);
        toast.error(t("failedToRemoveAssignmentToast"));
        return false;
      }
    }
    return true;
  };

  // The confirmation closes as soon as it is confirmed; a failed removal
  // opens it again on the same member.
  const confirmRemove = async () => {
    const member = removing;
    if (!member?.assignment_id) return;
    try {
      await remove.mutateAsync(member.assignment_id);
      toast.success(t("assignmentRemovedToast"));
    } catch (error) {
      console.error("[Projects] removing a member failed", error);
      toast.error(t("failedToRemoveAssignmentToast"));
      setRemoving(member);
    }
  };

  return (
    <div className="flex flex-col gap-4">
      <TeamSummaryStrip members={members} totalHours={totalHours} estimatedHours={facts.estimatedHours} />
      {!proposal ? <ProjectAiWorkCard project={project} aiAssignmentIds={aiAssignmentIds} onRemoveAi={removeAssignments} /> : null}
      {!proposal ? <ProjectRepositoriesCard project={project} readOnly={!canEditDetails} /> : null}
      {type === "resource" || type === "detailed" ? <RolesCapacityCard coverage={coverage} extras={extras} currencySymbol={currencySymbol} hideRates={hideRates} /> : null}
      {type === "phased" || type === "detailed" ? (
        <PhasesTeamCard
          phases={phases}
          currencySymbol={currencySymbol}
          hideRates={hideRates}
          readOnly={readOnly}
          onAddMemberToPhase={(phaseId) => setDialog({ member: null, phaseId })}
          onEditMember={edit}
          onRemoveMember={setRemoving}
        />
      ) : null}
      {!unassignedOnly || listed.length > 0 ? (
        <ProjectMembersList
          members={listed}
          showRoleBreakdown={type !== "simple"}
          readOnly={readOnly}
          onAddMember={() => setDialog({ member: null })}
          onEditMember={(m) => edit(m)}
          onRemoveMember={setRemoving}
          flagUnassignedContributors
          simpleMode={type === "simple"}
          unassignedOnlyMode={unassignedOnly}
          memberLimits={limits}
        />
      ) : null}
      <ProjectMemberDialog
        open={dialog !== null}
        onClose={() => setDialog(null)}
        projectId={projectId}
        editing={dialog?.member ?? null}
        excludeEmployeeIds={excluded}
        roleSuggestions={roleSuggestions}
        phaseOptions={phaseOptions}
        defaultPhaseId={dialog?.phaseId}
        defaultEmployeeId={dialog?.employeeId}
        simpleMode={type === "simple"}
        requireRole={type !== "simple"}
        requirePhase={type === "phased" || type === "detailed"}
      />
      <ConfirmDialog
        open={removing !== null}
        onClose={() => setRemoving(null)}
        onConfirm={confirmRemove}
        variant="danger"
        title={t("removeMemberTitle")}
        description={t("removeMemberDesc", { name: removing?.name ?? "" })}
        confirmLabel={t("removeMemberBtn")}
        disabled={remove.isPending}
        warning={removing ? <RemovalWarning member={removing} /> : undefined}
      />
    </div>
  );
}

function RemovalWarning({ member }: { member: ProjectMember }) {
  const { t } = useTranslation("projects");
  const parts: string[] = [];
  if (member.tasksOwned > 0) parts.push(member.tasksOwned === 1 ? t("removeMemberTasksOne") : t("removeMemberTasksMany", { count: member.tasksOwned }));
  if (member.subtasksContributed > 0)
    parts.push(member.subtasksContributed === 1 ? t("removeMemberSubsOne") : t("removeMemberSubsMany", { count: member.subtasksContributed }));
  if (parts.length === 0) return null;
  return (
    <div className="flex flex-col gap-1">
      <p className="font-medium">{t("removeMemberWarningTitle")}</p>
      <p>{t("removeMemberWarningBody", { name: member.name, items: parts.join(" + ") })}</p>
    </div>
  );
}
