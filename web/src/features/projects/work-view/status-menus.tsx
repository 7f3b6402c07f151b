// The status menus of milestones, tasks and subtasks: the item's status
// badge as trigger and the kind's statuses as choices, each running that
// kind's status change.
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { translateSystemLabel } from "../../../api/records/system-labels";
import type { Milestone, Subtask, Task, WorkStatus } from "../../../api/records/work";
import { StatusBadge } from "../../../domains/projects/status-badge";
import { ItemMenu, type ItemMenuItem } from "./item-menu";
import type { ChosenStatus } from "./status-cascade";
import { useWorkView } from "./work-view-context";
import { colorOf, type ColorMap } from "./work-model";

function itemsOf(statuses: readonly WorkStatus[]): ItemMenuItem[] {
  return statuses.map((s) => ({ key: entityId(s), label: translateSystemLabel(s.name, "taskStatus"), color: s.color }));
}

function chosen(statuses: readonly WorkStatus[], key: string): ChosenStatus | null {
  const status = statuses.find((s) => entityId(s) === key);
  return status ? { id: key, name: status.name ?? "" } : null;
}

type MenuProps = {
  statuses: readonly WorkStatus[];
  colors: ColorMap;
  item: Task | Subtask | Milestone;
  empty: string;
  onChoose: (status: ChosenStatus) => void;
  size?: "sm" | "md";
};

function StatusMenu({ statuses, colors, item, empty, onChoose, size = "sm" }: MenuProps) {
  const { t } = useTranslation("projects");
  const name = item.status_name || empty;
  return (
    <ItemMenu
      label={t("workViewStatusMenu", { defaultValue: "Status" })}
      trigger={<StatusBadge status={name} color={colorOf(item, colors)} size={size} category="taskStatus" />}
      items={itemsOf(statuses)}
      onSelect={(key) => {
        const status = chosen(statuses, key);
        if (status) onChoose(status);
      }}
    />
  );
}

export function TaskStatusMenu({ task }: { task: Task }) {
  const { data, actions } = useWorkView();
  return <StatusMenu statuses={data.statuses.task} colors={data.colors.task} item={task} empty="Not Started" onChoose={(s) => actions.changeTaskStatus(task, s)} />;
}

export function SubtaskStatusMenu({ subtask, trigger }: { subtask: Subtask; trigger?: React.ReactNode }) {
  const { data, actions } = useWorkView();
  const { t } = useTranslation("projects");
  if (trigger) {
    return (
      <ItemMenu
        label={t("workViewStatusMenu", { defaultValue: "Status" })}
        trigger={trigger}
        items={itemsOf(data.statuses.subtask)}
        onSelect={(key) => {
          const status = chosen(data.statuses.subtask, key);
          if (status) actions.changeSubtaskStatus(subtask, status);
        }}
      />
    );
  }
  return (
    <StatusMenu statuses={data.statuses.subtask} colors={data.colors.subtask} item={subtask} empty="Not Started" onChoose={(s) => actions.changeSubtaskStatus(subtask, s)} />
  );
}

export function MilestoneStatusMenu({ milestone }: { milestone: Milestone }) {
  const { data, actions } = useWorkView();
  return (
    <StatusMenu
      statuses={data.statuses.milestone}
      colors={data.colors.milestone}
      item={milestone}
      empty="Upcoming"
      onChoose={(s) => actions.changeMilestoneStatus(entityId(milestone), s)}
    />
  );
}
