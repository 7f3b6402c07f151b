// The priority badge of a task or subtask row, which opens the four
// priorities beneath it; a read-only view shows the badge alone. Presses
// inside stay out of the row around it.
import { useTranslation } from "react-i18next";

import { ChipMenu } from "../../../../domains/projects/detail/chip-menu";
import { PriorityBadge } from "../../../../ui/status/priority-badge";
import { priorityStyleOf } from "../../../../ui/status/status-styles";
import { PRIORITIES, type WorkPriority } from "./priority-write";

const MARKER: Record<WorkPriority, string> = { critical: "#D32F2F", high: "#FB923C", medium: "#FFC107", low: "#888888" };

export type PriorityMenuProps = {
  priority: string | null | undefined;
  readOnly: boolean;
  onChoose: (priority: WorkPriority) => void;
};

export function PriorityMenu({ priority, readOnly, onChoose }: PriorityMenuProps) {
  const { t } = useTranslation(["projects", "common"]);
  const choices = PRIORITIES.map((key) => ({ key, label: t(`common:${priorityStyleOf(key).labelKey}`), color: MARKER[key] }));
  return (
    <span className="inline-flex" onClick={(e) => e.stopPropagation()} onPointerDown={(e) => e.stopPropagation()}>
      <ChipMenu
        chip={<PriorityBadge priority={priority} />}
        menuLabel={`${t("projects:priorityLabel")}: ${t(`common:${priorityStyleOf(priority).labelKey}`)}`}
        choices={choices}
        editable={!readOnly}
        onChoose={(key) => onChoose(key as WorkPriority)}
      />
    </span>
  );
}
