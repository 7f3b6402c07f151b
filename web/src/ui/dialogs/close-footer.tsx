// The footer of a dialog that only shows something: one button that closes it.
import { buttonSecondary } from "../design/recipes";

export function CloseFooter({ label, onClose }: { label: string; onClose: () => void }) {
  return (
    <div className="flex justify-end">
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {label}
      </button>
    </div>
  );
}
