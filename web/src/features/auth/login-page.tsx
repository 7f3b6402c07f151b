// `LoginPage`: the whole content of the timer window while nobody is signed
// in: its own title bar, the screen of the sign-in flow, the toasts and the
// program's version. `onSignedIn` runs once a session exists and the user is
// done here (the application root turns the window into the bar).
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { holdToastSlot } from "../../ui/toast/toast-slot";
import { invoke } from "../../native/bridge";
import { BackupCodesScreen } from "./backup-codes-screen";
import { EnrolmentScreen } from "./enrolment-screen";
import { ForgotPasswordScreen, ForgotSentScreen } from "./forgot-password-screen";
import { useLoginFlow } from "./login-flow";
import { LoginTitleBar } from "./login-title-bar";
import { SignInScreen } from "./sign-in-screen";
import { TwoFactorScreen } from "./two-factor-screen";

export type LoginPageProps = { onSignedIn: () => void };

function useAppVersion(): string {
  const [version, setVersion] = useState("");
  useEffect(() => {
    let current = true;
    invoke<unknown>("plugin:app|version")
      .then((v) => {
        if (current && typeof v === "string") setVersion(v);
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, []);
  return version;
}

export function LoginPage({ onSignedIn }: LoginPageProps) {
  const { t } = useTranslation("auth");
  const screen = useLoginFlow((s) => s.screen);
  const version = useAppVersion();

  return (
    <div className="flex h-full flex-col bg-background text-foreground">
      <LoginTitleBar />
      <main className="flex flex-1 flex-col overflow-y-auto px-8 py-4">
        {/* The window is too small for toasts over the form: they take
            their place above it. */}
        <div ref={holdToastSlot} className="shrink-0" />
        {/* Centred while it fits; scrolls from its top when it does not. */}
        <div className="my-auto">
          {screen === "sign-in" ? <SignInScreen onSignedIn={onSignedIn} /> : null}
          {screen === "forgot" ? <ForgotPasswordScreen /> : null}
          {screen === "forgot-sent" ? <ForgotSentScreen /> : null}
          {screen === "two-factor" ? <TwoFactorScreen onSignedIn={onSignedIn} /> : null}
          {screen === "enrol" ? <EnrolmentScreen /> : null}
          {screen === "backup-codes" ? <BackupCodesScreen onSignedIn={onSignedIn} /> : null}
        </div>
      </main>
      <footer className="shrink-0 pb-3 text-center text-[11px] text-muted-foreground">
        {version ? t("appVersion", { version }) : "\u00a0"}
      </footer>
    </div>
  );
}
