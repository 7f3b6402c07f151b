// The second factor of a sign-in: the six-digit code of the authenticator app,
// or one of the backup codes. Cancelling forgets the challenge.
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { focusRing } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";
import { useLoginFlow } from "./login-flow";
import { CodeField, LabelledInput, ScreenHeading, VerifyActions } from "./login-parts";
import {
  BACKUP_CODE_MAX,
  canSubmitTwoFactor,
  failureText,
  LOGIN_TOAST_MS,
  twoFactorAnswer,
  type TwoFactorMode,
} from "./login-rules";

export const BACKUP_CODE_PLACEHOLDER = "xxxx-xxxx";

export type TwoFactorScreenProps = { onSignedIn: () => void };

export function TwoFactorScreen({ onSignedIn }: TwoFactorScreenProps) {
  const { t } = useTranslation("auth");
  const challenge = useLoginFlow((s) => s.challenge);
  const toSignIn = useLoginFlow((s) => s.toSignIn);
  const finish = useLoginFlow((s) => s.finish);
  const [mode, setMode] = useState<TwoFactorMode>("code");
  const [text, setText] = useState("");
  const [busy, setBusy] = useState(false);
  const ready = !busy && canSubmitTwoFactor(mode, text);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!ready || !challenge) return;
    setBusy(true);
    try {
      await useAuthStore.getState().verifyTwoFactor({ challenge_token: challenge, ...twoFactorAnswer(mode, text) });
      finish();
      onSignedIn();
    } catch (error) {
      toast.error(failureText(error, t("invalidCode")), undefined, LOGIN_TOAST_MS);
    } finally {
      setBusy(false);
    }
  };

  const switchMode = () => {
    setMode(mode === "code" ? "backup" : "code");
    setText("");
  };

  return (
    <form noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <ScreenHeading
        title={t("twoFactorTitle")}
        subtitle={mode === "code" ? t("twoFactorSubtitle") : t("twoFactorBackupSubtitle")}
      />
      {mode === "code" ? (
        <CodeField key="code" autoFocus value={text} disabled={busy} onChange={setText} />
      ) : (
        <LabelledInput
          key="backup"
          label={t("backupCode")}
          placeholder={BACKUP_CODE_PLACEHOLDER}
          maxLength={BACKUP_CODE_MAX}
          autoComplete="off"
          autoFocus
          value={text}
          disabled={busy}
          onChange={(e) => setText(e.target.value)}
        />
      )}
      <button type="button" className={cn(focusRing, "self-center text-sm font-medium text-primary hover:underline")} onClick={switchMode}>
        {mode === "code" ? t("useBackupCode") : t("useAuthenticator")}
      </button>
      <VerifyActions ready={ready} busy={busy} onCancel={toSignIn} />
    </form>
  );
}
