// The shift template of an assignment: a button showing the chosen one and
// a floating list of the offered templates.
import { Check, ChevronDown } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import { Popover } from "../../../ui/pickers/popover";
import { shiftColorStyle } from "../shift-colors";
import { formatTimeRange } from "../shift-time";
import type { ShiftTemplateView } from "../shift-views";

export type TemplateChoiceProps = { offered: readonly ShiftTemplateView[]; chosen: ShiftTemplateView | undefined; onChoose: (id: string) => void };

function TemplateLine({ template }: { template: ShiftTemplateView }) {
  return (
    <>
      <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ backgroundColor: shiftColorStyle(template.color).hex }} />
      <span className="truncate font-medium">{template.name}</span>
      <span className="ml-auto shrink-0 text-xs text-muted-foreground">{formatTimeRange(template.start_time, template.end_time)}</span>
    </>
  );
}

export function TemplateChoice({ offered, chosen, onChoose }: TemplateChoiceProps) {
  const { t } = useTranslation("shifts");
  const [open, setOpen] = useState(false);
  const anchor = useRef<HTMLButtonElement | null>(null);
  return (
    <div>
      <span className="mb-1 block text-sm font-medium text-foreground">{t("shiftTemplateLabel")}</span>
      <button ref={anchor} type="button" aria-haspopup="listbox" aria-expanded={open} data-testid="template-choice" className={cn(field, "flex items-center gap-2 text-left")} onClick={() => setOpen((v) => !v)}>
        {chosen ? <TemplateLine template={chosen} /> : <span className="text-muted-foreground">{t("shiftTemplateLabel")}</span>}
        <ChevronDown aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      </button>
      <Popover open={open} onClose={() => setOpen(false)} anchorRef={anchor} className="max-h-[min(360px,calc(100vh-80px))] overflow-y-auto p-1">
        {offered.length === 0 ? (
          <p className="px-3 py-2 text-sm text-muted-foreground">{t("noActiveTemplates")}</p>
        ) : (
          <ul role="listbox" aria-label={t("shiftTemplateLabel")}>
            {offered.map((template) => (
              <li key={template.id} role="none">
                <button
                  type="button"
                  role="option"
                  aria-selected={template.id === chosen?.id}
                  className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-muted"
                  onClick={() => {
                    onChoose(template.id);
                    setOpen(false);
                  }}
                >
                  <Check aria-hidden="true" className={cn("h-4 w-4 shrink-0", template.id === chosen?.id ? "text-primary" : "invisible")} />
                  <TemplateLine template={template} />
                </button>
              </li>
            ))}
          </ul>
        )}
      </Popover>
    </div>
  );
}
