// Offered on saving an event that covers a shift break: split it around the
// breaks, keep it whole, or go back.
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import type { BandBreak } from "../entries";
import { splitAroundBreaks } from "../event-rules";

export type BreakSplitDialogProps = {
  startTime: string;
  endTime: string;
  breaks: readonly BandBreak[];
  onSplit: (blocks: Array<{ startTime: string; endTime: string }>) => void;
  onKeep: () => void;
  onClose: () => void;
};

export function BreakSplitDialog({ startTime, endTime, breaks, onSplit, onKeep, onClose }: BreakSplitDialogProps) {
  const { t } = useTranslation("schedule");
  const count = breaks.length + 1;
  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={t("breakOverlapTitle")}
      footer={
        <div className="flex flex-wrap justify-end gap-2">
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonSecondary} onClick={onKeep}>
            {t("btnKeepSingle")}
          </button>
          <button type="button" className={buttonPrimary} onClick={() => onSplit(splitAroundBreaks(startTime, endTime, breaks))}>
            {t("btnSplitInto")} {count}
          </button>
        </div>
      }
    >
      <div className="flex flex-col gap-2 text-sm">
        <p>
          <span className="font-medium">{t("breakOverlapWith")}</span> {breaks.map((b) => b.label).join(", ")}
        </p>
        <p>
          {t("breakOverlapSplitInto")} {count} {t("breakOverlapSeparateBlocks")}
          {t("breakOverlapSingleEvent")}
        </p>
      </div>
    </Modal>
  );
}
