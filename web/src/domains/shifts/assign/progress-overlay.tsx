// The overlay over the whole window while a bulk assignment runs: its phase
// and a bar of how far it got.
import { Clock } from "lucide-react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";

import { layer } from "../../../ui/design/recipes";
import type { AssignProgress } from "./use-bulk-assign";

export function AssignProgressOverlay({ progress, current = 0 }: { progress: AssignProgress | null; current?: number }) {
  const { t } = useTranslation("shifts");
  if (!progress) return null;
  const percent = progress.total > 0 ? Math.round((current / progress.total) * 100) : 0;
  return createPortal(
    <div role="alertdialog" aria-modal="true" aria-label={t("assigningShiftsTitle")} data-testid="assign-progress" style={{ zIndex: layer.floating }} className="fixed inset-0 flex items-center justify-center bg-black/60 backdrop-blur-sm">
      <div className="w-80 rounded-2xl border border-border bg-card p-6 text-center text-card-foreground shadow-floating">
        <Clock aria-hidden="true" className="mx-auto h-10 w-10 animate-pulse text-primary" />
        <p className="mt-3 text-base font-semibold">{t("assigningShiftsTitle")}</p>
        <p className="mt-1 text-sm text-muted-foreground">{progress.phase === "leave" ? t("progressUpdatingLeave") : t("progressCreatingShifts")}</p>
        <div className="mt-4 h-2 overflow-hidden rounded-full bg-muted">
          <div className="h-full bg-primary" style={{ width: `${percent}%` }} />
        </div>
        <p className="mt-2 flex justify-between text-xs text-muted-foreground">
          <span>{t("progressCounter", { current, total: progress.total })}</span>
          <span>{percent}%</span>
        </p>
      </div>
    </div>,
    document.body,
  );
}
