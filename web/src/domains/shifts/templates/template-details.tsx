// `ShiftTemplateDetails`: one shift template read-only, with its hours,
// timeline, breaks, description and the company's policy; users who may
// edit templates go on to the editor from here. The hours count the listed
// breaks, not the stored break length.
import { Coffee } from "lucide-react";
import { useTranslation } from "react-i18next";

import { formatMinutes } from "../../../lib/format-duration";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { breakLabel, buildShiftSegments } from "../breaks";
import { shiftColorStyle } from "../shift-colors";
import { formatTimeRange } from "../shift-time";
import { ShiftTimelineBar } from "../shift-timeline-bar";
import type { ShiftTemplateView } from "../shift-views";
import { breakEnd } from "../breaks-editor";
import { TemplateHourTiles, TemplatePolicyBox } from "./template-figures";
import { templateHours } from "./template-form";
import { useTemplatePolicy } from "./template-policy";
import { TemplateStatusBadge } from "./template-status-badge";

export type ShiftTemplateDetailsProps = {
  template: ShiftTemplateView;
  onClose: () => void;
  onEdit?: (template: ShiftTemplateView) => void;
  canEdit: boolean;
};

export function ShiftTemplateDetails({ template, onClose, onEdit, canEdit }: ShiftTemplateDetailsProps) {
  const { t } = useTranslation(["shifts", "common"]);
  const policy = useTemplatePolicy();
  const color = shiftColorStyle(template.color);
  const hours = templateHours(template.start_time, template.end_time, template.breaks);
  const { segments } = buildShiftSegments(template.start_time, template.end_time, template.breaks, (k) => t(k));

  return (
    <Modal
      open
      size="lg"
      onClose={onClose}
      title={template.name}
      header={
        <div className="flex items-center gap-2.5">
          <span aria-hidden="true" className="h-3 w-3 shrink-0 rounded-full" style={{ backgroundColor: color.dot }} />
          <div className="min-w-0">
            <h2 className="truncate text-lg font-semibold">{template.name}</h2>
            <p className="text-xs text-muted-foreground">{t("templateDetails")}</p>
          </div>
        </div>
      }
      footer={
        <>
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("common:close")}
          </button>
          {canEdit && onEdit ? (
            <button type="button" className={buttonPrimary} onClick={() => onEdit(template)}>
              {t("editBtn")}
            </button>
          ) : null}
        </>
      }
    >
      <div className="space-y-4" data-testid="template-details">
        <div className="flex items-center justify-between gap-2">
          <span className="text-sm font-medium tabular-nums">{formatTimeRange(template.start_time, template.end_time)}</span>
          <TemplateStatusBadge active={template.is_active} />
        </div>
        <TemplateHourTiles hours={hours} policy={policy} />
        {hours.gross > 0 ? (
          <section className="space-y-2">
            <h3 className="text-sm font-semibold">{t("shiftScheduleLabel")}</h3>
            <ShiftTimelineBar segments={segments} grossHours={hours.gross} colorObj={color} startTime={template.start_time} endTime={template.end_time} />
          </section>
        ) : null}
        <section className="space-y-1.5">
          <h3 className="text-sm font-semibold">{t("breaksCount", { count: template.breaks.length })}</h3>
          {template.breaks.length === 0 ? (
            <p className="text-xs text-muted-foreground">{t("noBreaksScheduled")}</p>
          ) : (
            <ul className="space-y-1">
              {template.breaks.map((b, i) => (
                <li key={`${b.start_time}-${i}`} className="flex items-center gap-2 text-sm">
                  <Coffee aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
                  <span className="font-medium">{breakLabel(b.label, (k) => t(k))}</span>
                  <span className="tabular-nums text-muted-foreground">{`${b.start_time} → ${breakEnd(b)}`}</span>
                  <span className="ml-auto tabular-nums text-muted-foreground">{formatMinutes(Number(b.duration_minutes) || 0)}</span>
                </li>
              ))}
            </ul>
          )}
        </section>
        {template.description ? (
          <section>
            <h3 className="mb-1 text-sm font-semibold">{t("descriptionLabel")}</h3>
            <p className="text-sm whitespace-pre-line text-muted-foreground">{template.description}</p>
          </section>
        ) : null}
        <TemplatePolicyBox policy={policy} />
      </div>
    </Modal>
  );
}
