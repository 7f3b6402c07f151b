// The company's shift templates as a plain list until the template list with
// its editing lands; the export of this tab writes what it shows.
import { CalendarClock } from "lucide-react";
import { useTranslation } from "react-i18next";

import { shiftColorStyle } from "../../domains/shifts/shift-colors";
import type { ShiftTemplateView } from "../../domains/shifts/shift-views";
import { formatTimeRange } from "../../domains/shifts/shift-time";
import { EmptyState } from "../../ui/blocks/empty-state";

export function TemplatesTab({ templates }: { templates: readonly ShiftTemplateView[] }) {
  const { t } = useTranslation("shifts");
  if (!templates.length) return <EmptyState icon={CalendarClock} title={t("noTemplatesTitle")} description={t("noTemplatesDescription")} />;
  return (
    <ul data-tour="shifts-templates" data-testid="shift-templates" className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
      {templates.map((tpl) => {
        const color = shiftColorStyle(tpl.color);
        return (
          <li key={tpl.id} data-template={tpl.id} className="rounded-lg border border-border bg-card p-3" style={{ borderLeft: `4px solid ${color.hex}` }}>
            <p className="flex items-center justify-between gap-2 font-medium">
              <span className="truncate">{tpl.name}</span>
              <span className="text-xs text-muted-foreground">{tpl.is_active ? t("active") : t("inactive")}</span>
            </p>
            <p className="text-sm text-muted-foreground">
              {formatTimeRange(tpl.start_time, tpl.end_time)} · {t("minutesSuffix", { minutes: tpl.break_duration })}
            </p>
          </li>
        );
      })}
    </ul>
  );
}
