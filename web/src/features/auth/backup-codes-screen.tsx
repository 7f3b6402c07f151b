// The backup codes of a new two-factor enrolment, shown once. The session
// exists already, but the timer bar takes the window's place only when the
// user says the codes are saved.
import { Download } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { toast } from "../../ui/toast/toast-store";
import { saveBackupCodes } from "../../domains/two-factor/rules/backup-codes-file";
import { useLoginFlow } from "./login-flow";
import { ScreenHeading } from "./login-parts";
import { failureText, LOGIN_TOAST_MS } from "./login-rules";

export type BackupCodesScreenProps = { onSignedIn: () => void };

export function BackupCodesScreen({ onSignedIn }: BackupCodesScreenProps) {
  const { t } = useTranslation("auth");
  const codes = useLoginFlow((s) => s.backupCodes);
  const email = useLoginFlow((s) => s.email);
  const finish = useLoginFlow((s) => s.finish);

  const download = async () => {
    try {
      await saveBackupCodes(email, codes, t("backupCodesFilter"));
    } catch (error) {
      toast.error(failureText(error, t("backupCodesSaveFailed")), undefined, LOGIN_TOAST_MS);
    }
  };

  return (
    <div className="flex flex-col gap-3">
      <ScreenHeading compact title={t("enrollTitle")} subtitle={t("backupCodesSubtitle")} />
      <ul aria-label={t("backupCodesList")} className="grid grid-cols-2 gap-2 rounded-md border border-border bg-muted/40 p-3 font-mono text-sm">
        {codes.map((code) => (
          <li key={code} className="selectable text-center text-foreground">
            {code}
          </li>
        ))}
      </ul>
      <p className="text-xs text-muted-foreground">{t("backupCodesHint")}</p>
      <button type="button" className={cn(buttonSecondary, "w-full")} onClick={() => void download()}>
        <Download aria-hidden="true" className="h-4 w-4" />
        {t("downloadTxt")}
      </button>
      <button
        type="button"
        className={cn(buttonPrimary, "w-full")}
        onClick={() => {
          finish();
          onSignedIn();
        }}
      >
        {t("savedThem")}
      </button>
    </div>
  );
}
