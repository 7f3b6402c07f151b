// Asking for a password reset link, and the screen that says it was sent. The
// service's answer carries nothing the page uses; it never says whether the
// account exists.
import { ArrowLeft } from "lucide-react";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { authApi } from "../../api/resources/auth";
import { buttonPrimary, buttonSecondary } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { toast } from "../../ui/toast/toast-store";
import { useLoginFlow } from "./login-flow";
import { BusyLabel, EmailField, ScreenHeading } from "./login-parts";
import { failureText, LOGIN_TOAST_MS } from "./login-rules";

function BackToSignIn() {
  const { t } = useTranslation("auth");
  const toSignIn = useLoginFlow((s) => s.toSignIn);
  return (
    <button type="button" className={cn(buttonSecondary, "w-full")} onClick={toSignIn}>
      <ArrowLeft aria-hidden="true" className="h-4 w-4" />
      {t("backToSignIn")}
    </button>
  );
}

export function ForgotPasswordScreen() {
  const { t } = useTranslation("auth");
  const initial = useLoginFlow((s) => s.email);
  const toForgotSent = useLoginFlow((s) => s.toForgotSent);
  const [email, setEmail] = useState(initial);
  const [sending, setSending] = useState(false);
  const trimmed = email.trim();

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (sending || trimmed === "") return;
    setSending(true);
    try {
      await authApi.forgotPassword(trimmed);
      toForgotSent(trimmed);
    } catch (error) {
      toast.error(failureText(error, t("forgotFailed")), undefined, LOGIN_TOAST_MS);
    } finally {
      setSending(false);
    }
  };

  return (
    <form noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <ScreenHeading title={t("forgotTitle")} subtitle={t("forgotSubtitle")} />
      <EmailField value={email} disabled={sending} onChange={setEmail} />
      <button type="submit" className={cn(buttonPrimary, "w-full")} disabled={sending || trimmed === ""}>
        <BusyLabel busy={sending} idle={t("forgotSubmit")} working={t("forgotSending")} />
      </button>
      <BackToSignIn />
    </form>
  );
}

export function ForgotSentScreen() {
  const { t } = useTranslation("auth");
  const email = useLoginFlow((s) => s.email);
  return (
    <div className="flex flex-col gap-4">
      <ScreenHeading title={t("forgotSentTitle")} subtitle={t("forgotSentSubtitle", { email })} />
      <BackToSignIn />
    </div>
  );
}
