// The dashboard window until its layout and pages take its place: a title
// bar (the drag region, 41 px like the real one) with a close button, and the
// name of the employee whose session the timer window handed over. It also
// runs the bar's auto-hide checks, as the layout will.
import { X } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useTimerAutoHide } from "../features/windows/use-timer-auto-hide";
import { invoke } from "../native/bridge";
import { useAuthStore } from "../stores/auth-store";

export function DashboardPlaceholder() {
  const { t } = useTranslation("dashboard");
  const signedIn = useAuthStore((s) => s.isAuthenticated);
  const name = useAuthStore((s) => s.employee?.name ?? s.employee?.email ?? "");
  useTimerAutoHide();
  return (
    <div className="flex h-full flex-col bg-background text-foreground">
      <header
        className="flex h-[41px] shrink-0 items-center justify-between border-b border-border pl-4 text-sm font-semibold"
        onMouseDown={(e) => {
          if (e.button === 0 && e.target === e.currentTarget) invoke("plugin:window|start_dragging").catch(() => undefined);
        }}
      >
        {t("common:corvaneDashboard")}
        <button
          type="button"
          aria-label={t("common:close")}
          className="inline-flex h-[41px] w-[46px] items-center justify-center text-muted-foreground hover:bg-[#c42b1c] hover:text-white"
          onClick={() => void invoke("plugin:window|close").catch(() => undefined)}
        >
          <X aria-hidden="true" className="h-4 w-4" />
        </button>
      </header>
      <main className="flex flex-1 items-center justify-center p-8">
        <h1 className="text-xl font-semibold">
          {signedIn ? t("signedInAs", { name }) : t("waitingForSession")}
        </h1>
      </main>
    </div>
  );
}
