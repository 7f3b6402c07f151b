// What the dashboard window shows until the timer window has handed it the
// session: its title bar (the drag region, 41 px like the frame's) with a
// close button, and a word that it is waiting. A dashboard opened while
// nobody is signed in stays here until it is closed.
import { X } from "lucide-react";
import { useTranslation } from "react-i18next";

import { invoke } from "../native/bridge";

export function DashboardPlaceholder() {
  const { t } = useTranslation("dashboard");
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
        <p className="text-sm text-muted-foreground">{t("waitingForSession")}</p>
      </main>
    </div>
  );
}
