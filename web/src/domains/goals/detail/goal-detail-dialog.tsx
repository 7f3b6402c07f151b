// `GoalDetailDialog`: one goal in full, from its status chips down to its
// milestones and tags, and where a manual update of its progress starts.
// Holds no state: the goals page owns which goal is open and what the
// update action does.
import { TrendingUp, Zap } from "lucide-react";
import { useId, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { buttonPrimary } from "../../../ui/design/recipes";
import { DialogCloseButton, DialogPanel } from "../../../ui/dialogs/dialog-panel";
import { GoalTypeBadge } from "../goal-helpers/goal-type-badge";
import { goalStatusColor, goalStatusLabel, goalStatusLabelKey, PRIORITY_COLORS } from "../goal-helpers/goal-styles";
import type { GoalView } from "../goal-view";
import { isAutoTracked } from "./goal-detail-rules";
import { GoalDetailBody } from "./goal-detail-body";

export type GoalDetailDialogProps = {
  goal: GoalView;
  onClose: () => void;
  onUpdateProgress: () => void;
  canEdit?: boolean;
};

const OTHER_PRIORITY_COLOR = "#9ca3af";
const SETTLED: ReadonlySet<string> = new Set(["completed", "cancelled", "failed"]);

function Chip({ children }: { children: ReactNode }) {
  return (
    <span className="inline-flex items-center gap-1.5 rounded-full border border-border bg-muted px-2 py-0.5 text-xs text-muted-foreground">
      {children}
    </span>
  );
}

const Dot = ({ color }: { color: string }) => (
  <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: color }} />
);

function GoalChips({ goal }: { goal: GoalView }) {
  const { t } = useTranslation(["goals", "common"]);
  const auto = isAutoTracked(goal);
  const priority = goal.priority;
  const priorityKey = `common:priority${priority.charAt(0).toUpperCase()}${priority.slice(1)}`;
  return (
    <div className="flex flex-wrap items-center gap-2">
      <GoalTypeBadge type={goal.type} />
      <Chip>
        {auto ? <Zap aria-hidden="true" className="h-3 w-3" /> : null}
        {auto ? t("goalDetail.autoBadge", "Auto") : t("goalDetail.manualBadge", "Manual")}
      </Chip>
      <Chip>
        <Dot color={goalStatusColor(goal)} />
        {t(goalStatusLabelKey(goal), goalStatusLabel(goal))}
      </Chip>
      <Chip>
        <Dot color={PRIORITY_COLORS[priority] ?? OTHER_PRIORITY_COLOR} />
        {priority ? t(priorityKey, priority) : priority}
      </Chip>
    </div>
  );
}

function HeaderActions({ goal, canEdit, onUpdateProgress, onClose }: Required<Omit<GoalDetailDialogProps, "goal">> & { goal: GoalView }) {
  const { t } = useTranslation("goals");
  const open = !SETTLED.has(goal.status);
  const auto = isAutoTracked(goal);
  return (
    <div className="flex shrink-0 items-center gap-2">
      {open && auto ? (
        <Tooltip content={t("goalDetail.autoCalculated", "Progress is calculated automatically from your tracked activity")}>
          <span className="inline-flex items-center gap-1 rounded-full bg-amber/15 px-2.5 py-1 text-xs font-medium text-amber" tabIndex={0}>
            <Zap aria-hidden="true" className="h-3.5 w-3.5" />
            {t("goalDetail.autoTrackedBadge", "Auto-tracked")}
          </span>
        </Tooltip>
      ) : null}
      {open && !auto && canEdit ? (
        <button type="button" className={cn(buttonPrimary, "gap-1.5")} onClick={onUpdateProgress}>
          <TrendingUp aria-hidden="true" className="h-4 w-4" />
          {t("goalDetail.updateProgress", "Update Progress")}
        </button>
      ) : null}
      <DialogCloseButton onClose={onClose} />
    </div>
  );
}

export function GoalDetailDialog({ goal, onClose, onUpdateProgress, canEdit = true }: GoalDetailDialogProps) {
  const { t } = useTranslation("goals");
  const titleId = useId();
  return (
    <DialogPanel
      onClose={onClose}
      labelledBy={titleId}
      layerClassName="items-center justify-center p-4"
      className="flex max-h-[88vh] w-full max-w-[44rem] flex-col overflow-hidden"
    >
      <div aria-hidden="true" data-testid="goal-status-strip" className="h-1.5 shrink-0" style={{ backgroundColor: goalStatusColor(goal) }} />
      <div className="flex shrink-0 items-start gap-3 border-b border-border px-5 py-4">
        <div className="min-w-0 flex-1 space-y-2">
          <GoalChips goal={goal} />
          <h2 id={titleId} className="text-lg font-semibold text-foreground">
            {goal.title}
          </h2>
          <p className="text-sm text-muted-foreground">{goal.description || t("goalDetail.noDescriptionFallback", "No description")}</p>
        </div>
        <HeaderActions goal={goal} canEdit={canEdit} onUpdateProgress={onUpdateProgress} onClose={onClose} />
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto px-5 py-4">
        <GoalDetailBody goal={goal} />
      </div>
    </DialogPanel>
  );
}
