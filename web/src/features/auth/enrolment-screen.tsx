// A sign-in into a workspace that requires two-factor for a user who has not
// set it up: the page fetches the authenticator's key for the challenge at
// once, shows it as a QR code (and as text on request), and confirms the
// first code. From the moment the code is sent the login page holds on, so
// the new session cannot replace it before the backup codes were seen.
import { useEffect, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { authApi } from "../../api/resources/auth";
import { focusRing } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { otpauthQrImage } from "../../domains/two-factor/rules/qr-image";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";
import { useLoginFlow } from "./login-flow";
import { CodeField, ScreenHeading, VerifyActions } from "./login-parts";
import { canSubmitEnrolment, failureText, LOGIN_TOAST_MS, withoutWhiteSpace } from "./login-rules";

export const QR_SIZE_PX = 140;

type Enrolment = { otpauthUri: string; secret: string; image: string };

function useEnrolment(challenge: string | null, failed: string): Enrolment | null {
  const [enrolment, setEnrolment] = useState<Enrolment | null>(null);
  useEffect(() => {
    if (!challenge) return;
    let current = true;
    (async () => {
      const answer = await authApi.enrollTwoFactorWithChallenge(challenge);
      const image = await otpauthQrImage(answer.otpauth_uri, QR_SIZE_PX);
      if (current) setEnrolment({ otpauthUri: answer.otpauth_uri, secret: answer.secret, image });
    })().catch((error: unknown) => {
      if (current) toast.error(failureText(error, failed), undefined, LOGIN_TOAST_MS);
    });
    return () => {
      current = false;
    };
  }, [challenge, failed]);
  return enrolment;
}

export function EnrolmentScreen() {
  const { t } = useTranslation("auth");
  const challenge = useLoginFlow((s) => s.challenge);
  const toSignIn = useLoginFlow((s) => s.toSignIn);
  const holdLoginPage = useLoginFlow((s) => s.holdLoginPage);
  const showBackupCodes = useLoginFlow((s) => s.showBackupCodes);
  const enrolment = useEnrolment(challenge, t("enrollStartFailed"));
  const [showKey, setShowKey] = useState(false);
  const [text, setText] = useState("");
  const [busy, setBusy] = useState(false);
  const ready = !busy && enrolment !== null && canSubmitEnrolment(text);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!ready || !challenge) return;
    setBusy(true);
    holdLoginPage(true);
    try {
      const { backup_codes } = await useAuthStore
        .getState()
        .forcedEnrollAndLogin({ challenge_token: challenge, code: withoutWhiteSpace(text) });
      setText("");
      showBackupCodes(backup_codes);
    } catch (error) {
      holdLoginPage(false);
      toast.error(failureText(error, t("invalidCode")), undefined, LOGIN_TOAST_MS);
    } finally {
      setBusy(false);
    }
  };

  return (
    <form noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-3">
      <ScreenHeading compact title={t("enrollTitle")} subtitle={t("enrollSubtitle")} />
      <div className="flex flex-col items-center gap-2">
        <div className="flex h-[140px] w-[140px] items-center justify-center rounded-md bg-white text-xs text-neutral-500">
          {enrolment ? <img src={enrolment.image} width={QR_SIZE_PX} height={QR_SIZE_PX} alt={t("qrAlt")} /> : t("loadingQr")}
        </div>
        {enrolment && !showKey ? (
          <button type="button" className={cn(focusRing, "text-xs font-medium text-primary hover:underline")} onClick={() => setShowKey(true)}>
            {t("cantScan")}
          </button>
        ) : null}
        {enrolment && showKey ? (
          <code className="rounded-md bg-muted px-2 py-1 text-xs break-all text-foreground">{enrolment.secret}</code>
        ) : null}
      </div>
      <CodeField value={text} disabled={busy} onChange={setText} />
      <VerifyActions ready={ready} busy={busy} onCancel={toSignIn} />
    </form>
  );
}
