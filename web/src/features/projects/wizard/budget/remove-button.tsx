// The bin button that removes one row, phase, milestone or task, named by
// what it removes.
import { Trash2 } from "lucide-react";

import { iconButton } from "../../../../ui/design/recipes";

export type RemoveButtonProps = { label: string; disabled?: boolean; onClick: () => void };

export function RemoveButton({ label, disabled = false, onClick }: RemoveButtonProps) {
  return (
    <button type="button" className={iconButton} aria-label={label} title={label} disabled={disabled} onClick={onClick}>
      <Trash2 aria-hidden="true" className="h-4 w-4" />
    </button>
  );
}
