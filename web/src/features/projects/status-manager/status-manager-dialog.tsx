// "Manage Statuses": the statuses of projects, milestones, tasks and
// subtasks, one table per kind. Every change goes out through `onUpdate` as
// the kind and the whole edited list. When `onUpdate` returns a promise, that
// kind's table stays disabled until it settles. The chosen tab and project
// category outlive the dialog's closing while the page that holds it stays.
// Proposal statuses drive the client portal's approval flow and are shown
// locked.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { WorkStatus } from "../../../api/records/work";
import type { StatusEntity, StatusKind } from "./status-list-edits";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { useToggleOrder } from "../../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../../ui/widgets/view-toggle";
import { StatusListEditor } from "./status-list-editor";
import { PROJECT_STATUS_CATEGORIES, WORK_STATUS_CATEGORIES } from "./status-texts";

export type { StatusKind } from "./status-list-edits";

export type StatusManagerDialogProps = {
  open: boolean;
  onClose: () => void;
  productionStatuses: readonly WorkStatus[];
  proposalStatuses: readonly WorkStatus[];
  taskStatuses: readonly WorkStatus[];
  milestoneStatuses: readonly WorkStatus[];
  subtaskStatuses: readonly WorkStatus[];
  onUpdate: (kind: StatusKind, edited: WorkStatus[]) => void | Promise<unknown>;
};

type Tab = "project" | "milestone" | "task" | "subtask";
type ProjectCategory = (typeof PROJECT_STATUS_CATEGORIES)[number];

const TOGGLE_GROUP = "statusManager.projectView";

function isThenable(value: unknown): value is PromiseLike<unknown> {
  return typeof (value as { then?: unknown } | null)?.then === "function";
}

export function StatusManagerDialog({
  open,
  onClose,
  productionStatuses,
  proposalStatuses,
  taskStatuses,
  milestoneStatuses,
  subtaskStatuses,
  onUpdate,
}: StatusManagerDialogProps) {
  const { t } = useTranslation(["projects", "common", "support"]);
  const [tab, setTab] = useState<Tab>("project");
  const toggle = useToggleOrder(TOGGLE_GROUP, PROJECT_STATUS_CATEGORIES);
  const [chosenCategory, setChosenCategory] = useState<ProjectCategory | null>(null);
  const category: ProjectCategory = chosenCategory ?? (toggle.first === "proposal" ? "proposal" : "production");
  const [busy, setBusy] = useState<ReadonlySet<StatusKind>>(() => new Set());

  const report = (kind: StatusKind) => (edited: WorkStatus[]) => {
    const outcome = onUpdate(kind, edited);
    if (!isThenable(outcome)) return;
    setBusy((current) => new Set(current).add(kind));
    const release = () =>
      setBusy((current) => {
        const next = new Set(current);
        next.delete(kind);
        return next;
      });
    outcome.then(release, release);
  };

  const tabs = [
    { id: "project", label: t("projects:tabProject"), count: productionStatuses.length + proposalStatuses.length },
    { id: "milestone", label: t("projects:tabMilestone"), count: milestoneStatuses.length },
    { id: "task", label: t("projects:tabTask"), count: taskStatuses.length },
    { id: "subtask", label: t("projects:tabSubtask"), count: subtaskStatuses.length },
  ] as const;

  const workTable = (kind: "milestone" | "task" | "subtask", statuses: readonly WorkStatus[], entityKind: StatusEntity) => (
    <StatusListEditor
      key={kind}
      statuses={statuses}
      categories={WORK_STATUS_CATEGORIES}
      showCategory={false}
      entityKind={entityKind}
      disabled={busy.has(kind)}
      onUpdate={report(kind)}
    />
  );

  return (
    <Modal
      open={open}
      onClose={onClose}
      size="lg"
      title={t("projects:manageStatusesTitle")}
      description={t("support:addEditOrRemoveStatusesForProjectsTasksAndMileston")}
      headerBelow={<Tabs className="px-5" tabs={tabs} activeTab={tab} onTabChange={(id) => setTab(id as Tab)} />}
    >
      {tab === "project" ? (
        <div className="flex flex-col gap-4">
          <ViewToggle
            groupId={TOGGLE_GROUP}
            ariaLabel={t("common:statusCategoryLabel")}
            value={category}
            onChange={(id) => setChosenCategory(id === "proposal" ? "proposal" : "production")}
            order={toggle.order}
            onOrderChange={toggle.setOrder}
            equalWidth
            options={[
              { id: "production", label: `${t("projects:categoryProduction")} (${productionStatuses.length})` },
              { id: "proposal", label: `${t("projects:categoryProposal")} (${proposalStatuses.length})` },
            ]}
          />
          {category === "production" ? (
            <StatusListEditor
              key="production"
              statuses={productionStatuses}
              categories={PROJECT_STATUS_CATEGORIES}
              fixedCategory="production"
              entityKind="project"
              disabled={busy.has("production")}
              onUpdate={report("production")}
            />
          ) : (
            <div className="flex flex-col gap-3">
              <ProposalLockNotice />
              <StatusListEditor
                key="proposal"
                statuses={proposalStatuses}
                categories={PROJECT_STATUS_CATEGORIES}
                fixedCategory="proposal"
                locked
                entityKind="project"
                onUpdate={report("proposal")}
              />
            </div>
          )}
        </div>
      ) : null}
      {tab === "milestone" ? workTable("milestone", milestoneStatuses, "milestone") : null}
      {tab === "task" ? workTable("task", taskStatuses, "task") : null}
      {tab === "subtask" ? workTable("subtask", subtaskStatuses, "subtask") : null}
    </Modal>
  );
}

function ProposalLockNotice() {
  const { t } = useTranslation("projects");
  return (
    <div role="note" className="rounded-md border border-amber-500/40 bg-amber-500/10 px-4 py-3 text-sm">
      <p className="font-semibold text-foreground">{t("proposalStatusesLockedTitle")}</p>
      <p className="mt-1 text-muted-foreground">{t("proposalStatusesLockedHint")}</p>
      <p className="mt-2 text-muted-foreground">
        <span className="font-medium text-foreground">{t("flowColHeader")}:</span> {t("proposalFlowColumnHint")}
      </p>
    </div>
  );
}
