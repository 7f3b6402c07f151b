// The sign-in screen: e-mail (prefilled from the remembered one) and password,
// "Remember me", the reset link, and the terms sentence. The remembered
// e-mail changes only once the service has accepted the credentials, whether
// or not it then asks for a second factor; a refused sign-in keeps it.
import { useState, type FormEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, focusRing } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { useAuthStore } from "../../stores/auth-store";
import { forgetLocal, keepLocal, readLocal } from "../../stores/session-keeping";
import { toast } from "../../ui/toast/toast-store";
import { legalDocumentUrl, openLegalDocument, type LegalSlug } from "../../domains/legal/legal-site";
import { useLoginFlow } from "./login-flow";
import { BusyLabel, EmailField, LabelledInput, ScreenHeading } from "./login-parts";
import {
  LOGIN_TOAST_MS,
  REMEMBERED_EMAIL_KEY,
  signInFailureText,
  validateSignIn,
  type SignInErrors,
} from "./login-rules";

export type SignInScreenProps = { onSignedIn: () => void };

const linkClass = cn(focusRing, "font-medium text-primary hover:underline");

export function SignInScreen({ onSignedIn }: SignInScreenProps) {
  const { t } = useTranslation("auth");
  const flow = useLoginFlow();
  const [remembered] = useState(() => readLocal(REMEMBERED_EMAIL_KEY) ?? "");
  const [email, setEmail] = useState(remembered);
  const [password, setPassword] = useState("");
  const [rememberMe, setRememberMe] = useState(remembered !== "");
  const [errors, setErrors] = useState<SignInErrors>({});
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    const found = validateSignIn({ email, password });
    setErrors(found);
    if (found.email || found.password) return;
    setBusy(true);
    try {
      const trimmed = email.trim();
      const result = await useAuthStore.getState().login(trimmed, password);
      if (rememberMe) keepLocal(REMEMBERED_EMAIL_KEY, trimmed);
      else forgetLocal(REMEMBERED_EMAIL_KEY);
      if (result.kind === "success") onSignedIn();
      else if (result.kind === "two-factor-required") flow.toTwoFactor(result.challenge_token);
      else flow.toEnrolment(result.challenge_token, trimmed);
    } catch (error) {
      toast.error(signInFailureText(error, t), undefined, LOGIN_TOAST_MS);
    } finally {
      setBusy(false);
    }
  };

  return (
    <form noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <ScreenHeading title={t("welcomeBack")} subtitle={t("signInSubtitle")} />
      <EmailField autoFocus value={email} disabled={busy} error={errors.email ? t(errors.email) : undefined} onChange={setEmail} />
      <LabelledInput
        label={t("passwordLabel")}
        type="password"
        autoComplete="current-password"
        placeholder={t("passwordPlaceholder")}
        value={password}
        disabled={busy}
        error={errors.password ? t(errors.password) : undefined}
        onChange={(e) => setPassword(e.target.value)}
      />
      <div className="flex items-center justify-between text-sm">
        <label className="flex items-center gap-2 text-muted-foreground">
          <input
            type="checkbox"
            checked={rememberMe}
            disabled={busy}
            onChange={(e) => setRememberMe(e.target.checked)}
            className={cn(focusRing, "h-4 w-4 rounded-sm accent-[var(--color-primary)]")}
          />
          {t("rememberMe")}
        </label>
        <button type="button" className={linkClass} onClick={() => flow.toForgot(email.trim())}>
          {t("forgotPassword")}
        </button>
      </div>
      <button type="submit" className={cn(buttonPrimary, "w-full")} disabled={busy}>
        <BusyLabel busy={busy} idle={t("signIn")} working={t("signingIn")} />
      </button>
      <p className="text-center text-xs text-muted-foreground">
        {t("agreeLead")}{" "}
        <LegalLink slug="terms">{t("termsOfService")}</LegalLink>{" "}
        {t("agreeMiddle")}{" "}
        <LegalLink slug="privacy">{t("privacyPolicy")}</LegalLink>.
      </p>
    </form>
  );
}

function LegalLink({ slug, children }: { slug: LegalSlug; children: ReactNode }) {
  return (
    <a
      href={legalDocumentUrl(slug)}
      target="_blank"
      rel="noreferrer"
      className={linkClass}
      onClick={(e) => {
        e.preventDefault();
        openLegalDocument(slug);
      }}
    >
      {children}
    </a>
  );
}
