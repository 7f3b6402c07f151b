// The shift template of an assignment: a button showing the chosen one and
// a floating list of the offered templates.
import { useTranslation } from "react-i18next";

import { LineChoice } from "../../../ui/selects/line-choice";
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
  return (
    <div>
      <span className="mb-1 block text-sm font-medium text-foreground">{t("shiftTemplateLabel")}</span>
      <LineChoice
        offered={offered}
        chosen={chosen}
        keyOf={(template) => template.id}
        onChoose={onChoose}
        renderLine={(template) => <TemplateLine template={template} />}
        placeholder={t("shiftTemplateLabel")}
        listLabel={t("shiftTemplateLabel")}
        testId="template-choice"
        emptyText={t("noActiveTemplates")}
      />
    </div>
  );
}
