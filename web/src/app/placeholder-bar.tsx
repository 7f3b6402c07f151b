// The signed-in timer window until the timer bar proper takes its place: a
// 40 px strip with the signed-in employee's name, a button that opens the
// dashboard and one that signs out. The strip is the window's drag region.
import { LayoutDashboard, LogOut } from "lucide-react";
import { useTranslation } from "react-i18next";

import { iconButton } from "../components/design/recipes";
import { cn } from "../lib/cn";
import { openDashboardWindow } from "../features/windows/dashboard-window";
import { signOutFromTimerWindow } from "../features/windows/sign-out";
import { invoke } from "../native/bridge";
import { useAuthStore } from "../stores/auth-store";

export function PlaceholderBar() {
  const { t } = useTranslation("timer");
  const name = useAuthStore((s) => s.employee?.name ?? s.employee?.email ?? "");
  return (
    <div
      role="toolbar"
      aria-label={t("common:appName")}
      className="flex h-[40px] items-center gap-2 overflow-hidden border border-border bg-card px-3 text-sm text-card-foreground"
      onMouseDown={(e) => {
        if (e.button === 0 && e.target === e.currentTarget) invoke("plugin:window|start_dragging").catch(() => undefined);
      }}
    >
      <span aria-hidden="true" className="pointer-events-none h-2 w-2 shrink-0 rounded-full bg-primary" />
      <span className="pointer-events-none min-w-0 flex-1 truncate font-medium">{name}</span>
      <button
        type="button"
        aria-label={t("openDashboard")}
        title={t("openDashboard")}
        className={cn(iconButton, "h-7 w-7")}
        onClick={() => void openDashboardWindow()}
      >
        <LayoutDashboard aria-hidden="true" className="h-4 w-4" />
      </button>
      <button
        type="button"
        aria-label={t("signOut")}
        title={t("signOut")}
        className={cn(iconButton, "h-7 w-7")}
        onClick={() => void signOutFromTimerWindow()}
      >
        <LogOut aria-hidden="true" className="h-4 w-4" />
      </button>
    </div>
  );
}
