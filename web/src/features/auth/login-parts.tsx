// Small pieces the login screens share: the heading with its subtitle, a
// labelled field with its error (the e-mail and the code fields among them),
// the code screens' buttons and the busy spinner.
import { Loader2 } from "lucide-react";
import type { InputHTMLAttributes, ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary, field, fieldError } from "../../ui/design/recipes";
import { LabelledField } from "../../ui/selects/labelled-field";
import { cn } from "../../lib/cn";
import { acceptCodeInput } from "./login-rules";

// Screens with more to show (the QR code, the backup codes) take a smaller
// heading so that they fit the login window.
export type ScreenHeadingProps = { title: string; subtitle: ReactNode; compact?: boolean };

export function ScreenHeading({ title, subtitle, compact = false }: ScreenHeadingProps) {
  return (
    <div className={cn("text-center", compact ? "mb-1" : "mb-5")}>
      <h1 className={cn("font-semibold tracking-tight text-foreground", compact ? "text-xl" : "text-2xl")}>{title}</h1>
      <p className={cn("text-muted-foreground", compact ? "mt-1 text-xs" : "mt-1.5 text-sm")}>{subtitle}</p>
    </div>
  );
}

export type LabelledInputProps = InputHTMLAttributes<HTMLInputElement> & {
  label: string;
  error?: string | undefined;
};

export function LabelledInput({ label, error, className, ...input }: LabelledInputProps) {
  return (
    <LabelledField label={label} error={error} labelClassName="text-xs font-medium text-muted-foreground">
      {({ id, errorId }) => <input id={id} aria-invalid={error ? true : undefined} aria-describedby={errorId} className={cn(field, error && fieldError, className)} {...input} />}
    </LabelledField>
  );
}

type OwnFieldProps = { value: string; onChange: (value: string) => void; disabled: boolean; autoFocus?: boolean; error?: string };

export function EmailField({ value, onChange, ...rest }: OwnFieldProps) {
  const { t } = useTranslation("auth");
  return (
    <LabelledInput
      label={t("emailLabel")}
      type="email"
      autoComplete="username"
      placeholder={t("emailPlaceholder")}
      value={value}
      onChange={(e) => onChange(e.target.value)}
      {...rest}
    />
  );
}

export const CODE_PLACEHOLDER = "123456";

// The authenticator's code: only digits and spaces are taken.
export function CodeField({ value, onChange, ...rest }: OwnFieldProps) {
  const { t } = useTranslation("auth");
  return (
    <LabelledInput
      label={t("verificationCode")}
      placeholder={CODE_PLACEHOLDER}
      inputMode="numeric"
      autoComplete="one-time-code"
      value={value}
      onChange={(e) => {
        if (acceptCodeInput(e.target.value)) onChange(e.target.value);
      }}
      {...rest}
    />
  );
}

// The code screens' last buttons: verify and sign in, or go back to signing in.
export function VerifyActions({ ready, busy, onCancel }: { ready: boolean; busy: boolean; onCancel: () => void }) {
  const { t } = useTranslation("auth");
  return (
    <>
      <button type="submit" className={cn(buttonPrimary, "w-full")} disabled={!ready}>
        <BusyLabel busy={busy} idle={t("verifyAndSignIn")} working={t("verifying")} />
      </button>
      <button type="button" className={cn(buttonSecondary, "w-full")} disabled={busy} onClick={onCancel}>
        {t("common:cancel")}
      </button>
    </>
  );
}

export function BusyLabel({ busy, idle, working }: { busy: boolean; idle: string; working: string }) {
  if (!busy) return <>{idle}</>;
  return (
    <>
      <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" />
      {working}
    </>
  );
}
