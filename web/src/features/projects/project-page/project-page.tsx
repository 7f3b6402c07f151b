// `ProjectPage`, the route `projects/:projectId`: one project run from a page
// of its own. It decides which tabs the user sees and may edit, works out
// the figures the tabs share, changes the status and priority from the
// header, deletes the project (directly or through an approval request) and
// names the project in the window title while it shows it.
import { ChevronLeft, FolderX } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate, useParams } from "react-router";

import { entityId } from "../../../api/records/identity";
import type { WorkStatus } from "../../../api/records/work";
import { useUpdateProject } from "../../../api/resources/work/projects";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { focusRing } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { Tabs } from "../../../ui/frame/tabs";
import { ProjectHeader, projectHeaderFacts } from "../../../domains/projects/detail/project-header";
import { ProjectTabViewsContext, type ProjectTabKey } from "../../../domains/projects/detail/project-tab-views";
import { PROJECT_TABS, ProjectTabBody, projectTabItems } from "../../../domains/projects/detail/project-tabs";
import { useProjectFigures } from "../../../domains/projects/detail/use-project-detail-data";
import { activeTabOf, DeleteProjectButton, useProjectDeletion, useProjectFrame } from "../../../domains/projects/detail/use-project-frame";
import { archivedClientLockMessage } from "../../../domains/people/approval-gate/archived-client-lock";
import { cn } from "../../../lib/cn";
import { useClientDecisionGuard } from "../client-decision-guard";
import { toast } from "../../../ui/toast/toast-store";
import { ProposalActions } from "../widgets/proposal-actions";
import { PROJECT_AREA_TAB_VIEWS } from "./project-tab-views";
import { useProjectPageData } from "./use-project-page-data";

const PROJECTS_ADDRESS = "/projects";

export function ProjectPage() {
  const { t } = useTranslation("projects");
  const navigate = useNavigate();
  const { projectId } = useParams();
  const data = useProjectPageData(projectId);
  const { project, id } = data;
  const figures = useProjectFigures(data);
  const { tab, setTab, flags, leadName: lead } = useProjectFrame(data, true);
  const [confirming, setConfirming] = useState(false);
  const update = useUpdateProject();
  const toProjects = () => navigate(PROJECTS_ADDRESS);
  const deletion = useProjectDeletion(id, project, toProjects, {
    deleted: t("projectDeletedSuccessfullyToast"),
    failed: t("failedToDeleteProjectToast"),
  });
  const { guard, confirmDialog } = useClientDecisionGuard();

  if (data.projectLoading) return <LoadingState message={t("common:loading")} />;
  if (!project || !flags) {
    return (
      <EmptyState
        icon={FolderX}
        title={t("projectNotFound")}
        description={t("projectNotFoundDesc")}
        action={{ label: t("backToProjectsLabel"), onClick: toProjects }}
        className="min-h-full"
      />
    );
  }

  const showBudget = flags.showBudget && project.project_type !== "internal";
  const shownTabs = PROJECT_TABS.map(([key]) => key).filter((key) => key !== "budget" || showBudget);
  const activeTab = activeTabOf(tab, shownTabs);
  const leadName = lead ?? "";
  const busy = update.isPending;
  const { approval } = deletion;

  const changeStatus = (status: WorkStatus) => {
    if (!flags.details) return;
    guard(status.name ?? "", () =>
      update
        .mutateAsync({ id, data: { status_id: entityId(status) } })
        .then(() => toast.success(t("projectStatusUpdatedToast")))
        .catch((error: unknown) => toast.error(archivedClientLockMessage(error) ?? t("failedToUpdateStatusToast"))),
    );
  };
  const changePriority = (priority: string) => {
    if (!flags.details) return;
    update.mutate(
      { id, data: { priority } },
      {
        onSuccess: () => toast.success(t("projectPriorityUpdatedToast")),
        onError: () => toast.error(t("failedToUpdatePriorityToast")),
      },
    );
  };

  const confirmDelete = async () => {
    if (flags.manage) await deletion.confirmDelete();
  };
  const deleteTitle = approval ? deletion.requestLabel : t("deleteProjectTitle");

  return (
    <ProjectTabViewsContext.Provider value={PROJECT_AREA_TAB_VIEWS}>
      <div className="@container/page flex min-h-full flex-col px-6 pb-8 xl:px-8">
        <div className="flex h-10 shrink-0 items-center gap-2">
          <button
            type="button"
            className={cn(focusRing, "inline-flex h-8 items-center gap-1 rounded-md px-2 text-sm text-muted-foreground hover:bg-muted hover:text-foreground")}
            onClick={toProjects}
          >
            <ChevronLeft aria-hidden="true" className="h-4 w-4" />
            {t("backToProjectsLabel")}
          </button>
          <span className="min-w-0 truncate text-sm font-medium text-foreground">{project.name}</span>
        </div>
        <ProjectHeader
          frame="page"
          {...projectHeaderFacts(project, data.projectStatuses, leadName, figures, flags)}
          busy={busy}
          onStatus={changeStatus}
          onPriority={changePriority}
          extras={<ProposalActions project={project} />}
          trailing={
            flags.manage ? (
              <DeleteProjectButton label={t("deleteProjectTitle")} disabled={deletion.deleting} onClick={() => setConfirming(true)} />
            ) : null
          }
        />
        <Tabs
          tabs={projectTabItems(shownTabs, figures, t)}
          activeTab={activeTab}
          onTabChange={(key) => setTab(key as ProjectTabKey)}
          className="mt-4 mb-4"
        />
        <div className="min-h-0 flex-1">
          <ProjectTabBody
            tab={activeTab}
            project={project}
            tasks={data.tasks}
            tasksLoading={data.tasksLoading}
            figures={figures}
            leadName={leadName}
            flags={{ ...flags, showBudget }}
            onSwitchTab={setTab}
          />
        </div>
      </div>
      <ConfirmDialog
        open={confirming}
        onClose={() => setConfirming(false)}
        onConfirm={confirmDelete}
        variant="danger"
        title={deleteTitle}
        confirmLabel={deleteTitle}
        description={approval ? t("deleteProjectApprovalDesc", { name: project.name }) : t("deleteProjectDesc", { name: project.name })}
      />
      {confirmDialog}
    </ProjectTabViewsContext.Provider>
  );
}
