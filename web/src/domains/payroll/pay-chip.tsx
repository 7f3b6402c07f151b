// A status chip of the payroll screens: a coloured dot and the status's
// label from the system labels (the raw value where there is none).
import { translateSystemLabel } from "../../api/records/system-labels";
import { BadgeDot } from "../../ui/status/badge-dot";

export function PayChip({ status, color }: { status: string; color: string }) {
  return (
    <span className="inline-flex items-center gap-1.5 rounded-full border border-border px-2 py-0.5 text-xs whitespace-nowrap" data-status={status}>
      <BadgeDot color={color} size="sm" />
      {translateSystemLabel(status, "status")}
    </span>
  );
}
