// The priority badge of a task or subtask row, which opens the four
// priorities beneath it; a read-only view shows the badge alone. Presses
// inside stay out of the row around it.
import { ChipMenu } from "../../../../domains/projects/detail/chip-menu";
import { PriorityChip } from "../../../../ui/status/priority-badge";
import { useRowTexts } from "../row-kit";
import type { WorkPriority } from "./priority-write";

export type PriorityMenuProps = {
  priority: string | null | undefined;
  readOnly: boolean;
  onChoose: (priority: WorkPriority) => void;
};

const stop = (e: { stopPropagation(): void }) => e.stopPropagation();

export function PriorityMenu({ priority, readOnly, onChoose }: PriorityMenuProps) {
  const { texts, priorityLabel, priorityChoices } = useRowTexts();
  const label = priorityLabel(priority);
  return (
    <span className="inline-flex" onClick={stop} onPointerDown={stop}>
      <ChipMenu
        chip={<PriorityChip priority={priority} label={label} />}
        menuLabel={`${texts.priority}: ${label}`}
        choices={priorityChoices}
        editable={!readOnly}
        onChoose={(key) => onChoose(key as WorkPriority)}
      />
    </span>
  );
}
