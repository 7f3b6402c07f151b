// `TwoFactorCard`: the signed-in user's second sign-in step. Enrolment shows
// the authenticator's QR code (and its key on request) and confirms the first
// code; once on, the backup codes can be regenerated and two-factor turned
// off with the password. The card reads the current state when it opens, so
// an account enrolled earlier is offered both. One call runs at a time.
import { useQuery } from "@tanstack/react-query";
import { ShieldCheck } from "lucide-react";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { authApi } from "../../../api/resources/auth";
import { buttonDanger, buttonPrimary, buttonSecondary, card, field } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { confirmOnPlatform } from "../../../native/platform-confirm";
import { BackupCodesPanel } from "../../../domains/two-factor/backup-codes-panel";
import { EnrolmentForm } from "../../../domains/two-factor/enrolment-form";
import { useTwoFactorEnrolment } from "../../../domains/two-factor/use-two-factor-enrolment";
import { toast } from "../../../ui/toast/toast-store";
import { failureText } from "./security-rules";


type TwoFactorState = "unknown" | "on" | "off";

function enabledOf(reply: unknown): TwoFactorState {
  const enabled = typeof reply === "object" && reply !== null ? (reply as { enabled?: unknown }).enabled : undefined;
  return enabled === true ? "on" : enabled === false ? "off" : "unknown";
}

function useTwoFactorState() {
  const status = useQuery({ queryKey: ["auth", "2fa-status"], queryFn: async () => enabledOf(await authApi.getTwoFactorStatus()) });
  const [known, setKnown] = useState<TwoFactorState | null>(null);
  return [known ?? (status.data ?? "unknown"), setKnown] as const;
}

export function TwoFactorCard() {
  const { t } = useTranslation("security");
  const [state, setState] = useTwoFactorState();
  const [busy, setBusy] = useState(false);
  const [password, setPassword] = useState("");

  const run = async (work: () => Promise<void>, fallback: string) => {
    if (busy) return;
    setBusy(true);
    try {
      await work();
    } catch (error) {
      toast.error(failureText(error, fallback));
    } finally {
      setBusy(false);
    }
  };

  const { enrolment, backupCodes, setBackupCodes, start, verify, leave } = useTwoFactorEnrolment(
    run,
    { enrollFailed: t("twoFactor.enrollFailed"), invalidCode: t("twoFactor.invalidCode"), enabled: t("twoFactor.enabled") },
    () => setState("on"),
  );

  const regenerate = async () => {
    if (busy || !(await confirmOnPlatform(t("twoFactor.regenerateConfirm")))) return;
    await run(async () => {
      const answer = await authApi.regenerateBackupCodes();
      setBackupCodes(answer.backup_codes ?? []);
      toast.success(t("twoFactor.regenerated"));
    }, t("twoFactor.regenerateFailed"));
  };

  const disable = (event: FormEvent) => {
    event.preventDefault();
    if (busy || password === "") return;
    void run(async () => {
      await authApi.disableTwoFactor(password);
      setPassword("");
      setState("off");
      setBackupCodes(null);
      toast.success(t("twoFactor.disabled"));
    }, t("twoFactor.disableFailed"));
  };

  return (
    <section aria-labelledby="two-factor-title" className={cn(card, "flex flex-col gap-4 p-5")}>
      <div className="flex items-start gap-3">
        <ShieldCheck aria-hidden="true" className="mt-0.5 h-5 w-5 text-primary" />
        <div>
          <h3 id="two-factor-title" className="text-base font-semibold text-foreground">
            {t("twoFactor.title")}
          </h3>
          <p className="text-sm text-muted-foreground">{t("twoFactor.description")}</p>
          {state === "on" ? <p className="mt-1 text-xs font-medium text-primary">{t("twoFactor.stateOn")}</p> : null}
        </div>
      </div>

      {!enrolment && state !== "on" ? (
        <div>
          <button type="button" className={buttonPrimary} disabled={busy} onClick={() => void start()}>
            {t("twoFactor.setUp")}
          </button>
        </div>
      ) : null}

      {enrolment ? (
        <EnrolmentForm
          image={enrolment.image}
          secret={enrolment.secret}
          busy={busy}
          texts={{
            scan: t("twoFactor.scan"),
            qrAlt: t("twoFactor.qrAlt"),
            cantScan: t("twoFactor.cantScan"),
            verificationCode: t("twoFactor.verificationCode"),
            verify: t("twoFactor.verify"),
            leave: t("common:cancel"),
          }}
          onVerify={verify}
          onLeave={leave}
        />
      ) : null}

      {backupCodes ? <BackupCodesPanel codes={backupCodes} onDone={() => setBackupCodes(null)} /> : null}

      {state === "on" && !enrolment ? (
        <div className="flex flex-col gap-3 border-t border-border pt-4">
          <div>
            <button type="button" className={buttonSecondary} disabled={busy} onClick={() => void regenerate()}>
              {t("twoFactor.regenerate")}
            </button>
          </div>
          <form noValidate onSubmit={disable} className="flex flex-wrap items-end gap-2">
            <label className="flex min-w-[14rem] flex-col gap-1 text-sm font-medium text-foreground">
              {t("twoFactor.currentPassword")}
              <input
                type="password"
                className={field}
                autoComplete="current-password"
                value={password}
                disabled={busy}
                onChange={(e) => setPassword(e.target.value)}
              />
            </label>
            <button type="submit" className={buttonDanger} disabled={busy || password === ""}>
              {t("twoFactor.disable")}
            </button>
          </form>
        </div>
      ) : null}
    </section>
  );
}
