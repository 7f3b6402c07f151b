// The status menus of milestones, tasks and subtasks: the item's status
// badge as trigger and the kind's statuses as choices, each running that
// kind's status change. The choices are written only when a menu opens.
import type { ReactNode } from "react";

import { entityId } from "../../../api/records/identity";
import { translateSystemLabel } from "../../../api/records/system-labels";
import type { Milestone, Subtask, Task, WorkStatus } from "../../../api/records/work";
import { StatusChip } from "../../../domains/projects/status-badge";
import { ItemMenu, type ItemMenuItem } from "./item-menu";
import { useRowKit, useRowTexts } from "./row-kit";
import type { ChosenStatus } from "./status-cascade";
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
  trigger?: ReactNode;
};

function StatusMenu({ statuses, colors, item, empty, onChoose, size = "sm", trigger }: MenuProps) {
  const { texts, statusLabel } = useRowTexts();
  const name = item.status_name || empty;
  return (
    <ItemMenu
      label={texts.statusMenu}
      trigger={trigger ?? <StatusChip status={name} label={statusLabel(name)} color={colorOf(item, colors)} size={size} category="taskStatus" />}
      items={() => itemsOf(statuses)}
      onSelect={(key) => {
        const status = chosen(statuses, key);
        if (status) onChoose(status);
      }}
    />
  );
}

export function TaskStatusMenu({ task }: { task: Task }) {
  const { statuses, colors, actions } = useRowKit();
  return <StatusMenu statuses={statuses.task} colors={colors.task} item={task} empty="Not Started" onChoose={(s) => actions.changeTaskStatus(task, s)} />;
}

export function SubtaskStatusMenu({ subtask, trigger }: { subtask: Subtask; trigger?: ReactNode }) {
  const { statuses, colors, actions } = useRowKit();
  return (
    <StatusMenu
      statuses={statuses.subtask}
      colors={colors.subtask}
      item={subtask}
      empty="Not Started"
      trigger={trigger}
      onChoose={(s) => actions.changeSubtaskStatus(subtask, s)}
    />
  );
}

export function MilestoneStatusMenu({ milestone }: { milestone: Milestone }) {
  const { statuses, colors, actions } = useRowKit();
  return (
    <StatusMenu
      statuses={statuses.milestone}
      colors={colors.milestone}
      item={milestone}
      empty="Upcoming"
      onChoose={(s) => actions.changeMilestoneStatus(entityId(milestone), s)}
    />
  );
}
