// The small × beside a field or a notice that clears or dismisses it.
import { X } from "lucide-react";

export function SmallXButton({ label, title, onClick }: { label: string; title?: string; onClick: () => void }) {
  return (
    <button
      type="button"
      aria-label={label}
      title={title}
      className="inline-flex h-7 w-7 shrink-0 items-center justify-center rounded-md text-muted-foreground hover:bg-muted hover:text-foreground"
      onClick={onClick}
    >
      <X aria-hidden="true" className="h-3.5 w-3.5" />
    </button>
  );
}
