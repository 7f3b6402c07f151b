// The backup codes of an enrolment or a regeneration, shown once: saved as
// a text file through the platform's save dialog, hidden when the user says
// they are kept (the caller may name that button). Texts of the `security`
// namespace.
import { Download } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { errorMessage } from "../../api/api-error";
import { saveBackupCodes } from "./rules/backup-codes-file";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";

export type BackupCodesPanelProps = { codes: readonly string[]; onDone: () => void; doneLabel?: string };

export function BackupCodesPanel({ codes, onDone, doneLabel }: BackupCodesPanelProps) {
  const { t } = useTranslation("security");
  const email = useAuthStore((s) => s.employee?.email ?? "");

  const download = async () => {
    try {
      await saveBackupCodes(email, codes, t("twoFactor.backupFilter"));
    } catch (error) {
      toast.error(errorMessage(error, t("twoFactor.backupSaveFailed")));
    }
  };

  return (
    <section aria-labelledby="backup-codes-title" className="flex flex-col gap-3 rounded-md border border-amber-500/40 bg-amber-500/5 p-4">
      <h4 id="backup-codes-title" className="text-sm font-semibold text-foreground">
        {t("twoFactor.backupTitle")}
      </h4>
      <p className="text-xs text-muted-foreground">{t("twoFactor.backupWarning")}</p>
      <ul aria-label={t("twoFactor.backupList")} className="grid grid-cols-2 gap-2 font-mono text-sm">
        {codes.map((code) => (
          <li key={code} className="selectable rounded bg-muted px-2 py-1 text-center text-foreground">
            {code}
          </li>
        ))}
      </ul>
      <div className="flex gap-2">
        <button type="button" className={buttonSecondary} onClick={() => void download()}>
          <Download aria-hidden="true" className="h-4 w-4" />
          {t("twoFactor.downloadTxt")}
        </button>
        <button type="button" className={cn(buttonPrimary)} onClick={onDone}>
          {doneLabel ?? t("twoFactor.savedThem")}
        </button>
      </div>
    </section>
  );
}
