// The leave type of a request: a button showing the chosen type and a
// floating list of the offered ones.
import { Check, ChevronDown } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import { Popover } from "../../../ui/pickers/popover";
import { DEFAULT_LEAVE_COLOR } from "../page-records";
import { leaveLabelOf, type OfferedLeaveType } from "./time-off-rules";

export type LeaveTypeChoiceProps = { offered: readonly OfferedLeaveType[]; chosen: OfferedLeaveType | undefined; onChoose: (code: string) => void };

function TypeLine({ type }: { type: OfferedLeaveType }) {
  const { t } = useTranslation("shifts");
  return (
    <>
      <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ backgroundColor: type.color || DEFAULT_LEAVE_COLOR }} />
      <span className="truncate font-medium">{leaveLabelOf(type)}</span>
      <span className="ml-auto shrink-0 text-xs text-muted-foreground">
        {type.isPaid ? t("paidBadge") : t("unpaidBadge")}
        {type.daysPerYear ? ` · ${t("daysPerYear", { days: type.daysPerYear })}` : ""}
      </span>
    </>
  );
}

export function LeaveTypeChoice({ offered, chosen, onChoose }: LeaveTypeChoiceProps) {
  const { t } = useTranslation("shifts");
  const [open, setOpen] = useState(false);
  const anchor = useRef<HTMLButtonElement | null>(null);
  if (offered.length === 0) return <p className="rounded-md border border-dashed border-border px-3 py-2 text-sm text-muted-foreground">{t("noLeaveTypesConfigured")}</p>;
  return (
    <>
      <button ref={anchor} type="button" aria-haspopup="listbox" aria-expanded={open} data-testid="leave-type-choice" className={cn(field, "flex items-center gap-2 text-left")} onClick={() => setOpen((v) => !v)}>
        {chosen ? <TypeLine type={chosen} /> : <span className="text-muted-foreground">{t("selectLeaveType")}</span>}
        <ChevronDown aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      </button>
      <Popover open={open} onClose={() => setOpen(false)} anchorRef={anchor} className="max-h-[min(360px,calc(100vh-80px))] overflow-y-auto p-1">
        <ul role="listbox" aria-label={t("leaveTypeLabel")}>
          {offered.map((type) => (
            <li key={type.code} role="none">
              <button
                type="button"
                role="option"
                aria-selected={type.code === chosen?.code}
                className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-muted"
                onClick={() => {
                  onChoose(type.code);
                  setOpen(false);
                }}
              >
                <Check aria-hidden="true" className={cn("h-4 w-4 shrink-0", type.code === chosen?.code ? "text-primary" : "invisible")} />
                <TypeLine type={type} />
              </button>
            </li>
          ))}
        </ul>
      </Popover>
    </>
  );
}
