// `two-factor`: a second sign-in step for this account. An account that has
// it already passes on at once; otherwise the person enrols (QR code, or the
// key by hand), confirms the first code and keeps the backup codes. The skip
// link is there only while the workspace does not require two-factor; a
// status that cannot be read counts as not required. The wizard shows no
// primary button here.
import { ShieldCheck } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { authApi } from "../../../api/resources/auth";
import { buttonPrimary, focusRing } from "../../../ui/design/recipes";
import { BackupCodesPanel } from "../../../domains/two-factor/backup-codes-panel";
import { EnrolmentForm } from "../../../domains/two-factor/enrolment-form";
import { useTwoFactorEnrolment } from "../../../domains/two-factor/use-two-factor-enrolment";
import { cn } from "../../../lib/cn";
import { errorMessage } from "../../../api/api-error";
import { toast } from "../../../ui/toast/toast-store";
import type { StepProps } from "../step-props";

type Status = { enabled: boolean; required: boolean };

export function readTwoFactorStatus(reply: unknown): Status {
  const r = typeof reply === "object" && reply !== null ? (reply as Record<string, unknown>) : {};
  return { enabled: r.enabled === true, required: r.required === true };
}

function useTwoFactorStatus(onEnabled: () => void): Status | null {
  const [status, setStatus] = useState<Status | null>(null);
  useEffect(() => {
    let current = true;
    authApi
      .getTwoFactorStatus()
      .then(readTwoFactorStatus, () => ({ enabled: false, required: false }))
      .then((read) => {
        if (!current) return;
        if (read.enabled) onEnabled();
        else setStatus(read);
      });
    return () => {
      current = false;
    };
    // Read once when the step opens.
  }, [onEnabled]);
  return status;
}

export function TwoFactorStep({ onNext, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const { t: tSecurity } = useTranslation("security");
  const [passOn] = useState(() => onNext);
  const status = useTwoFactorStatus(passOn);
  const [working, setWorking] = useState(false);

  const run = async (work: () => Promise<void>, fallback: string) => {
    setWorking(true);
    setBusy(true);
    try {
      await work();
    } catch (error) {
      toast.error(errorMessage(error, fallback));
    } finally {
      setWorking(false);
      setBusy(false);
    }
  };

  const { enrolment, backupCodes, setBackupCodes, start, verify, leave } = useTwoFactorEnrolment(run, {
    enrollFailed: t("steps.twoFactor.enrollFailed"),
    invalidCode: t("steps.twoFactor.invalidCode"),
    enabled: t("steps.twoFactor.enabled"),
  });

  if (status === null) return <p className="text-sm text-muted-foreground">{t("steps.twoFactor.checking")}</p>;

  if (backupCodes) {
    return <BackupCodesPanel codes={backupCodes} doneLabel={t("steps.twoFactor.savedContinue")} onDone={() => {
      setBackupCodes(null);
      onNext();
    }} />;
  }

  if (enrolment) {
    return (
      <EnrolmentForm
        image={enrolment.image}
        secret={enrolment.secret}
        busy={working}
        texts={{
          scan: t("steps.twoFactor.scan"),
          qrAlt: tSecurity("twoFactor.qrAlt"),
          cantScan: t("steps.twoFactor.cantScan"),
          verificationCode: t("steps.twoFactor.verificationCode"),
          verify: t("steps.twoFactor.verify"),
          leave: t("wizard.back"),
        }}
        onVerify={verify}
        onLeave={leave}
      />
    );
  }

  return (
    <div className="flex flex-col gap-4">
      <div className="flex items-start gap-3">
        <ShieldCheck aria-hidden="true" className="mt-0.5 h-5 w-5 shrink-0 text-primary" />
        <p className="text-sm text-muted-foreground">{t("steps.twoFactor.intro")}</p>
      </div>
      {status.required ? (
        <p role="note" className="rounded-md border border-amber-500/40 bg-amber-500/10 p-3 text-sm text-foreground">{t("steps.twoFactor.requiredByPolicy")}</p>
      ) : null}
      <div className="flex flex-wrap items-center gap-3">
        <button type="button" className={buttonPrimary} disabled={working} onClick={() => void start()}>
          {t("steps.twoFactor.setUp")}
        </button>
        {status.required ? null : (
          <button type="button" className={cn(focusRing, "text-sm text-muted-foreground underline-offset-2 hover:text-foreground hover:underline")} onClick={onNext}>
            {t("steps.twoFactor.skip")}
          </button>
        )}
      </div>
    </div>
  );
}
